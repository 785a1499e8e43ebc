/*
 * Runs a form with a sign-in panel and a registration panel that share one account field and one
 * password field. Taps reach the listener, and its OK and register handlers go through `submit`,
 * which checks the entries, keeps them in the window's record, passes them to `GameLogic_Register`
 * and closes. When the register panel has no complete pair to show, it requests a random account.
 * The answer arrives through `setUserData`, and the refresh after it shows the pair if the player
 * has left the form alone.
 */
#include "gamemain/windows/account/change_account.h"

#include <optional>

#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/touch_text_field.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag {
    kAccountPanel = 200,
    kRegisterPanel = 300,
    kClose = 400,
    kStoredAccounts = 2002,
    kOk = 2003,
    kToRegisterPanel = 2004,
    kRegister = 3003,
    kToAccountPanel = 3004,
    kAccount = 10012,
    kPassword = 10022,
};

constexpr TextId kLengthHint{70};
constexpr TextId kAccountTooShort{71};
constexpr TextId kPasswordTooShort{72};
constexpr TextId kFillInBoth{600};

// In characters.
constexpr int kShortestEntry = 6;
// The fields enforce this limit themselves, so `objectionTo` tests only the lower one.
constexpr int kLongestEntry = 12;

// Returns the first objection, or nothing when the form may be sent. Empty entries are tested
// first, so a blank field gets the general tip and not the one about length. Length counts
// characters, not bytes: "abcde" has 5, fewer than 6, and is refused.
std::optional<TextId> objectionTo(const std::string& account, const std::string& password) {
    if (account.empty() || password.empty()) return kFillInBoth;
    if (MiscUtils::utf8_calcCharCountPure(account) < kShortestEntry) return kAccountTooShort;
    if (MiscUtils::utf8_calcCharCountPure(password) < kShortestEntry) return kPasswordTooShort;
    return std::nullopt;
}

}  // namespace

void GWChangeAccount_EventListener::btnCloseCallback() {
    window().close();
}

void GWChangeAccount_EventListener::btnClickChangeCallback() {
    window().close();
    windows().openWindow(PWN_SELECT_LOCAL_ACCOUNT);
}

void GWChangeAccount_EventListener::btnOKCallback() {
    if (window().submit(GameLogic_Register::LORS_CHANGE_ACCOUNT)) windows().updateWindow(PWN_LOGIN);
}

// Emptying the stored pair is what makes `fillRegisterPanel` ask for a random account; otherwise
// it would show the last one again.
void GWChangeAccount_EventListener::btnGotoRegisterCallback() {
    window().getUserData().account.clear();
    window().getUserData().password.clear();
    windows().openWindow(PWN_CHANGE_ACCOUNT, ACCOUNT_PANEL_REGISTER);
}

// The result of `submit` says only that the form passed the checks and was handed over, not that
// the account was registered.
TapSound GWChangeAccount_EventListener::btnRegisterCallback() {
    if (!window().submit(GameLogic_Register::LORS_REGISTER)) return TapSound::None;
    logInfo(".. Send Register successed ...");
    return TapSound::Click;
}

void GWChangeAccount_EventListener::btnGotoChangeAccountCallback() {
    windows().openWindow(PWN_CHANGE_ACCOUNT, ACCOUNT_PANEL_CHANGE);
}

void GWindowChangeAccount::onLoad() {
    onTap(kClose, &Listener::btnCloseCallback);
    onTap(kStoredAccounts, &Listener::btnClickChangeCallback);
    onTap(kOk, &Listener::btnOKCallback);
    onTap(kToRegisterPanel, &Listener::btnGotoRegisterCallback);
    onTap(kRegister, &Listener::btnRegisterCallback);
    onTap(kToAccountPanel, &Listener::btnGotoChangeAccountCallback);
    for (const Tag tag : {kAccount, kPassword}) {
        textField(tag).setPlaceholder(localized(kLengthHint)).setMaxLength(kLongestEntry);
    }
    with<TouchTextFieldTTF>(kPassword, [](auto& field) { field.setPasswordModeEnable(true); });
}

// Takes a record without a suggested account as it is. A suggestion must meet an outstanding
// request, an open register panel and unchanged fields; otherwise the old record stays. If the
// form was blank when it asked and the player has since typed "bob", the pairs differ and the
// suggestion is dropped.
void GWindowChangeAccount::setUserData(const sRegisterInfo& info) {
    const bool isSuggestion = !info.suggestedAccount.empty();
    if (!isSuggestion) return TakesRecord::setUserData(info);
    // Taking the snapshot out here uses up the request, whatever the outcome, so a second
    // suggestion for it is refused.
    const auto asked = std::exchange(m_formWhenAsked, std::nullopt);
    const bool isWanted = asked && isOpen() && openArgument() == ACCOUNT_PANEL_REGISTER &&
                          *asked == std::pair(textField(kAccount).text(), textField(kPassword).text());
    if (!isWanted) return logInfo(".. GWindowChangeAccount leaves the form: the suggestion came too late");
    TakesRecord::setUserData(info);
    m_showsSuggestion = true;
}

void GWindowChangeAccount::fill() {
    // A refresh keeps what the player is typing, unless it brings the suggestion that the form waits for.
    if (isRefreshing() && !std::exchange(m_showsSuggestion, false)) return;
    const bool registering = openArgument() == ACCOUNT_PANEL_REGISTER;
    showOnly(registering ? kRegisterPanel : kAccountPanel, {kAccountPanel, kRegisterPanel});
    if (registering) {
        fillRegisterPanel();
    } else {
        fillAccountPanel();
    }
}

// An account in the record goes before the remembered one, and brings its own password even if
// that is empty.
void GWindowChangeAccount::fillAccountPanel() {
    const sRegisterInfo& info = getUserData();
    if (info.account.empty()) {
        showInForm(nativeData().getRecentAccountName(), nativeData().getRecentAccountPass());
    } else {
        showInForm(info.account, info.password);
    }
}

void GWindowChangeAccount::fillRegisterPanel() {
    const sRegisterInfo& info = getUserData();
    if (info.account.empty() || info.password.empty()) {
        // The snapshot has to exist before the request goes out, because `setUserData` refuses a
        // suggestion without one.
        m_formWhenAsked = std::pair(textField(kAccount).text(), textField(kPassword).text());
        logic<GameLogic_Register>().sendRandomAccountHttpRequest();
        return;
    }
    showInForm(info.account, info.password);
    // The player has no other way to learn a suggested password.
    if (info.password == info.suggestedPassword) {
        with<TouchTextFieldTTF>(kPassword,
                                [&](auto& field) { field.setString(info.password, info.password); });
    }
}

void GWindowChangeAccount::showInForm(const std::string& account, const std::string& password) {
    textField(kAccount).setText(account);
    textField(kPassword).setText(password);
}

// A refused form stays open with its record untouched. An accepted one is stored before closing,
// so the record still holds the pair when the form is next opened.
bool GWindowChangeAccount::submit(GameLogic_Register::LoginOrRegisterState operation) {
    const std::string account = textField(kAccount).text();
    const std::string password = textField(kPassword).text();
    if (const auto objection = objectionTo(account, password)) {
        ShowTip(*objection);
        return false;
    }
    getUserData().account = account;
    getUserData().password = password;
    logic<GameLogic_Register>().submit(operation, account, password);
    close();
    return true;
}
