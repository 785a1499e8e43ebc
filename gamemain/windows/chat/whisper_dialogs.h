#pragma once

#include "gamemain/data/l10n.h"
#include "gamemain/logic/chat/chat_target.h"
#include "gamemain/ui/screen.h"

inline constexpr TextId kNothingToSay{817};

/// A modal dialog around one text field, which is empty at each opening.
class ChatDialog : public Screen<> {
public:
    bool close() override;

protected:
    using Screen::Screen;
    void fill() override;
    /// Closes the dialog and returns what was entered.
    std::string submit();
};

/// Asks for the name that whispers go to.
class GWindowChatTargetName : public ChatDialog {
public:
    GWindowChatTargetName();

private:
    void onLoad() override;
    void btnWndTargetName_OKCallback();
};

/// Asks for a whisper's text, which may be longer than the chat's own field allows.
class GWindowChatTargetContent : public ChatDialog, public TakesRecord<ChatTargetData> {
public:
    GWindowChatTargetContent();

private:
    void onLoad() override;
    void fill() override;
    void btnWndTargetContent_OKCallback();
};
