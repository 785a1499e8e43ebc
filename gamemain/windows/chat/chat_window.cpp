/*
 * Shows the chat with a world tab and a whisper tab, and sends what the player types to everyone
 * or to one chosen player. The whisper target is the window's record: a tap on a sender or a
 * dialog sets it, and a line sent to the world clears it. A target may be known by its uid alone;
 * its name is then requested once and picked up by the frame loop when it arrives. New lines go
 * through update(), which repaints the list and leaves the input field alone.
 */
#include "gamemain/windows/chat/chat_window.h"

#include "gamemain/app/game_app.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/chat/contact_logic.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/widgets/touch_text_field.h"
#include "gamemain/windows/chat/chat_markup.h"
#include "gamemain/windows/chat/whisper_dialogs.h"
#include "gamemain/windows/home/navigation.h"

namespace {

enum Tag {
    kAboveKeyboard = 1,
    kWorldPanel = 100,
    kPrivatePanel = 101,
    kInput = 1001,
    kSend = 1002,
    kTarget = 1010,
    kChooseTarget = 1014,
    kCompose = 1015,
    kWorldTab = 2000,
    kPrivateTab = 2001,
    kClosedTab = 2002,
    kList = 10020,
    kWorldMarker = 20000,
    kPrivateMarker = 20010,
    kClosedMarker = 20020,
    kRow = 100200,
};

constexpr TextId kTooSoon{815};
constexpr TextId kNoTarget{816};

constexpr int kZOrder = 300;
constexpr int kTouchBase = -20;
constexpr int kLongestLine = 40;
constexpr uint32_t kSendIntervalMs = 10'000;
constexpr float kAsideX = -1000;
// On a screen 960 high the input moves up by 400.
constexpr float kLiftForKeyboard = GameStage::getCurrStandardScreenSize().height * 5 / 12;

/// The lower uids are the server's own voices.
bool namesPlayer(uint64_t uid) {
    // 10000 itself still belongs to the server; 10001 is the first player.
    return uid > 10'000;
}

}  // namespace

// Shows the other tab in place. The window isn't opened again, so a line half typed stays.
void GWindowChat_EventListener::layChanCallback(ChatTab tab) {
    window().m_tab = tab;
    window().updateWindowContent();
    window().setWindowContentTarget();
}

TapSound GWindowChat_EventListener::btnSendCallback() {
    GWindowChat& chat = window();
    const std::string text = chat.textField(kInput).text();
    // Empty text is turned down before the throttle is asked, so it does not use up the ten
    // seconds.
    if (text.empty() || !chat.m_sending.pass()) {
        ShowTip(text.empty() ? kNothingToSay : kTooSoon);
        return TapSound::None;
    }
    // A reference to the window's own record, so clearing it below really forgets the target.
    ChatTargetData& target = chat.getUserData();
    if (chat.m_tab == CHAT_TAB_WORLD) {
        contact().sendChatMsg(text);
        target = {};
        chat.emptyInput();
    } else if (target.name.empty()) {
        // The text stays in the field, so the player can send it once the target has a name.
        ShowTip(kNoTarget);
        chat.askForTargetName();
    } else {
        contact().sendChatMsgToTarget(text, target.name);
        chat.emptyInput();
    }
    chat.setWindowContentTarget();
    return TapSound::Click;
}

void GWindowChat_EventListener::btnResetTargetCallback() {
    windows().openWindow(PWN_CHAT_TARGET_NAME);
}

// Writing to someone needs a name, so without one the dialog that asks for it opens first.
void GWindowChat_EventListener::btnEditTextCallback() {
    const ChatTargetData& target = window().getUserData();
    if (target.name.empty()) return btnResetTargetCallback();
    windows().openWindowWith<PWN_CHAT_TARGET_CONTENT>(target);
}

GWindowChat::GWindowChat()
    : Screen({.name = "GWindowChat",
              .layout = "chat.layout.xml",
              .zOrder = kZOrder,
              .touchPriorityBase = kTouchBase}),
      m_sending(kSendIntervalMs - 1) {}

void GWindowChat::onLoad() {
    // The limit is set on the field itself, so btnSendCallback() has no need to check the length.
    textField(kInput).setMaxLength(kLongestLine);
    onTap(kSend, &Listener::btnSendCallback);
    onTap(kChooseTarget, &Listener::btnResetTargetCallback);
    onTap(kCompose, &Listener::btnEditTextCallback);
    onEvent(kWorldTab, LAYER_EVENT_TOUCH_UP_INSIDE, &Listener::layChanCallback, CHAT_TAB_WORLD);
    onEvent(kPrivateTab, LAYER_EVENT_TOUCH_UP_INSIDE, &Listener::layChanCallback, CHAT_TAB_PRIVATE);
    onEvent(kClosedTab, LAYER_EVENT_TOUCH_UP_INSIDE, [] {
        ShowTip(kNotOpenYet);
        return TapSound::None;
    });
    m_rows.attach(scrollView(kList), detachTemplate(kRow),
                  [this](const ChatTargetData& sender) { whisperTo(sender); });
    // The target outlives the layout, so the new label has to be given its name again.
    setWindowContentTarget();
    emptyInput();
}

// Any argument other than the whisper tab leads to the world tab. The tab is stored before the
// opening, because filling the window shows the lines of that tab.
bool GWindowChat::open(int tab, GameScene* scene) {
    m_tab = tab == CHAT_TAB_PRIVATE ? CHAT_TAB_PRIVATE : CHAT_TAB_WORLD;
    setWindowContentTarget();
    return Screen::open(tab, scene);
}

void GWindowChat::fill() {
    // Has to happen before the rows are built, as showLatest() builds them with the rules kept
    // here.
    m_rows.keepTouchRules();
    showLatest();
}

bool GWindowChat::update() {
    if (isOpen()) showLatest();
    return isOpen();
}

bool GWindowChat::close() {
    // The keyboard is closed and the lifted part put back at y 0 by hand, so that the next opening
    // does not begin with the input halfway up the screen.
    textField(kInput).closeKeyboard();
    keyboardWillHide();
    m_rows.clear();
    // Its dialogs serve only the chat: one left over a story that closed the chat would open it again there,
    // where nothing can close it.
    for (const WindowId dialog : {PWN_CHAT_TARGET_NAME, PWN_CHAT_TARGET_CONTENT})
        windows().closeWindow(dialog);
    // The bubble comes back where the game goes on; a game given up closes the chat on its way to the login
    // screen, and the game's next entry brings the bubble with its page.
    if (gameApp().getGameState() == GAME_STATE_IN_GAME) windows().openWindow(PWN_DRAG_CHAT_LAYER);
    return Screen::close();
}

// The player now sees the newest lines, so the chat bubble goes and the mark for new chat is
// reset. Both the opening and each later refresh come through here.
void GWindowChat::showLatest() {
    windows().closeWindow(PWN_DRAG_CHAT_LAYER);
    contact().setNewChatType(-1);
    updateWindowContent();
}

// Repaints the markers, the list and the two panels for the current tab. The panel not in use is
// hidden and also moved 1000 to the left; both have to be undone when its tab comes back.
void GWindowChat::updateWindowContent() {
    const bool whispering = m_tab == CHAT_TAB_PRIVATE;
    showOnly(whispering ? kPrivateMarker : kWorldMarker, {kWorldMarker, kPrivateMarker, kClosedMarker});
    m_rows.resetScrollView(m_tab);
    node(kSend).show();
    node(kInput).show();
    node(kWorldPanel).setVisible(!whispering).setX(whispering ? kAsideX : 0);
    node(kPrivatePanel).setVisible(whispering).setX(whispering ? 0 : kAsideX);
}

// Takes a new target. One with a name is shown at once; for one with only a uid the name is asked
// for.
void GWindowChat::setUserData(const ChatTargetData& target) {
    TakesRecord::setUserData(target);
    if (!target.name.empty()) setWindowContentTarget();
    askForTargetName();
}

// Does nothing for a server voice or for a target that has its name. If the request returns a name
// straight away, it is used; if not, onBeforeFrame() waits for it.
void GWindowChat::askForTargetName() {
    ChatTargetData& target = getUserData();
    if (!namesPlayer(target.uid) || !target.name.empty()) return;
    target.name = logic<GameLogic_Social>().requestPlayerDetail(target.uid).name;
    if (!target.name.empty()) setWindowContentTarget();
}

void GWindowChat::whisperTo(const ChatTargetData& sender) {
    // Taps on the server's voices and on the player's own lines choose nobody.
    if (namesPlayer(sender.uid) && sender.uid != hero().getUID()) setUserData(sender);
}

void GWindowChat::setWindowContentTarget() const {
    const ChatTargetData& target = getUserData();
    label(kTarget).setVisible(!target.name.empty()).setText(whisperTargetText(target));
}

void GWindowChat::emptyInput() const {
    textField(kInput).setPlaceholder("").setText("");
    // The minimum length is lifted too, so that the field accepts being empty.
    with<TouchTextFieldTTF>(kInput, [](TouchTextFieldTTF& field) { field.setMinLimitLength(0); });
}

void GWindowChat::keyboardWillShow() {
    optionalNode(kAboveKeyboard).setY(kLiftForKeyboard);
}

void GWindowChat::keyboardWillHide() {
    optionalNode(kAboveKeyboard).setY(0);
}

void GWindowChat::onBeforeFrame() {
    // The name comes with the answer to the one request; a refusal is not asked again until the player acts.
    ChatTargetData& target = getUserData();
    // Most frames end here: the lookup below runs only while a player's name is still awaited.
    if (!namesPlayer(target.uid) || !target.name.empty()) return;
    const PVPPlayerListUnit* known = logic<GameLogic_Social>().findPlayerUnit(target.uid);
    if (!known || known->name.empty()) return;
    // With the name filled in, the check above ends the waiting from the next frame on.
    target.name = known->name;
    setWindowContentTarget();
}
