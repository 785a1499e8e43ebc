/*
 * Lets the player pick a sex and a name for a new role. Opening the window or changing the sex
 * asks the login logic for a name, as does the dice button. The suggestion returns through
 * `setUserData`, which puts it in the field only if the text is still what it was at the request.
 * Joining sends the role and moves on to the loading window.
 */
#include "gamemain/windows/account/create_role.h"

#include "gamemain/account/login_logic.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag {
    kJoin = 10000,
    kMan = 10001,
    kWoman = 10002,
    kName = 10003,
    kRandom = 10004,
    kManMarker = 100010,
    kWomanMarker = 100020,
};

constexpr TextId kNameTooShort{61};
constexpr TextId kNameOnItsWay{268};
// Bytes, while the upper limit is in characters: "ab" is too short, but a single Chinese character
// of three UTF-8 bytes passes.
constexpr size_t kFewestNameBytes = 3;
constexpr int kMostNameCharacters = 6;
constexpr float kLiftForKeyboard = 0.25f * GameStage::getCurrStandardScreenSize().height;

}  // namespace

// Tapping the sex that is already marked does nothing, as `choose` would request another name.
void GWCreateRole_EventListener::layManCallback() {
    if (window().m_sex != ROLE_MALE) window().choose(ROLE_MALE);
}

void GWCreateRole_EventListener::layWomanCallback() {
    if (window().m_sex != ROLE_FEMALE) window().choose(ROLE_FEMALE);
}

void GWCreateRole_EventListener::btnRandomCallback() {
    const std::string name = window().textField(kName).text();
    // One suggestion at a time, for as long as it may still come; one that is lost lets the dice ask again.
    if (!name.empty() && name == window().m_nameAtLastRoll && logic<GameLogic_Login>().isSuggestingName())
        return ShowTip(kNameOnItsWay);
    // Only the dice set this, so a request made by `choose` does not block the first roll.
    window().m_nameAtLastRoll = name;
    window().askForName();
}

void GWCreateRole_EventListener::btnJoinCallback() {
    const std::string name = window().textField(kName).text();
    if (name.size() < kFewestNameBytes) return ShowTip(kNameTooShort);
    // `sendCreateRole` takes no arguments, so the name must be set before it; `choose` has already
    // set the sex.
    logic<GameLogic_Login>().setRoleName(name);
    logic<GameLogic_Login>().sendCreateRole();
    windows().openWindow(PWN_LOAD);
    window().close();
}

void GWindowCreateRole::onLoad() {
    onEvent(kMan, LAYER_EVENT_TOUCH_UP_INSIDE, &Listener::layManCallback);
    onEvent(kWoman, LAYER_EVENT_TOUCH_UP_INSIDE, &Listener::layWomanCallback);
    onTap(kRandom, &Listener::btnRandomCallback);
    onTap(kJoin, &Listener::btnJoinCallback);
    textField(kName).setMaxLength(kMostNameCharacters);
}

void GWindowCreateRole::fill() {
    // A refresh keeps the name that the player is typing.
    if (isRefreshing()) return;
    // Clear the field before `choose`, which records its text for the coming suggestion. In the
    // other order an old name would be recorded, and the suggestion would not match the emptied
    // field.
    textField(kName).setText("");
    choose(ROLE_MALE);
}

void GWindowCreateRole::choose(RoleSex sex) {
    m_sex = sex;
    showOnly(sex == ROLE_MALE ? kManMarker : kWomanMarker, {kManMarker, kWomanMarker});
    logic<GameLogic_Login>().setRoleSex(sex);
    askForName();
}

void GWindowCreateRole::askForName() {
    m_nameNotTyped = textField(kName).text();
    logic<GameLogic_Login>().sendGetRandName();
}

void GWindowCreateRole::setUserData(const std::string& name) {
    TakesRecord::setUserData(name);
    if (name.empty()) {
        // With no name coming, forgetting the last roll lets the next tap ask again.
        m_nameAtLastRoll.clear();
    } else if (textField(kName).text() == m_nameNotTyped) {
        textField(kName).setText(name);
        // Recording the suggestion as not typed lets a later one replace it: "Ann" gives way to
        // the next name, but "Anna", edited by the player, stays.
        m_nameNotTyped = name;
    }
}

bool GWindowCreateRole::close() {
    textField(kName).closeKeyboard();
    return GameWindow::close();
}

void GWindowCreateRole::keyboardWillShow() {
    root().setY(kLiftForKeyboard);
}
