#pragma once

#include "gamemain/logic/chat/chat_target.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"
#include "gamemain/windows/chat/chat_rows.h"

struct GWindowChat_EventListener : ListenerOf<class GWindowChat> {
    void layChanCallback(ChatTab tab);
    TapSound btnSendCallback();
    void btnResetTargetCallback();
    void btnEditTextCallback();
};

/// All lines or only the whispers, with a field to answer in. Its record is whom whispers go to, and its
/// argument a `ChatTab`; both last until they are changed.
class GWindowChat : public Screen<GWindowChat_EventListener>, public TakesRecord<ChatTargetData> {
public:
    GWindowChat();

    using Screen::open;
    bool open(int tab, GameScene* scene) override;
    /// Refreshes in place: opening again would close the keyboard at each line that arrives.
    bool update() override;
    bool close() override;
    void setUserData(const ChatTargetData& target) override;
    void keyboardWillShow() override;
    void keyboardWillHide() override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    void showLatest();
    void updateWindowContent();
    void setWindowContentTarget() const;
    /// Only a line that went out empties the field: what the player types stays through the rest.
    void emptyInput() const;
    void whisperTo(const ChatTargetData& sender);
    /// Once for each act of the player: the answer names the target.
    void askForTargetName();

    ChatRows m_rows;
    ChatTab m_tab = CHAT_TAB_WORLD;
    Throttle m_sending;
};
