/*
 * Turns the server's error numbers into what the player sees. Once `presentServerErrors` has given
 * the dispatcher its callbacks, an error answer reaches `showServerError`, which picks a message
 * box, a window or a tip by number. The other callbacks hand the busy overlay and the player's
 * whereabouts to the window manager, so the dispatcher is given functions instead of window ids.
 */
#include "gamemain/ui/server_errors.h"

#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/active_code_message.h"
#include "gamemain/ui/busy_overlay.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/connection.h"

namespace {

enum ServerError : int32_t {
    kVipTooLow = 2029,
    kStaminaShort = 2030,
    kCombatRefused = 2035,
    kGoldShort = 2036,
    kMoneyShort = 2040,
    kHealthShort = 2043,
    kErrorWithOwnText = 2070,
    kGiftCodeUnknown = 2132,
    kGiftCodeUsed = 2133,
    kGiftCodeRefused = 2134,
};

constexpr TextId kVipNeededText{111};
constexpr TextId kOwnErrorText{138};
// Added to an error number to get its text id: error 2035 has text 12035.
constexpr TextId kFirstErrorText{10000};
constexpr TextId kConnectionLost{32};

// A gift code's error goes to the code window's record instead of a tip. The record is set before
// the update so that the refresh can find it; with a missing text neither happens.
void showGiftCodeError(int32_t errorNumber) {
    logInfo("Convert Active Code : Error Handle:");
    if (const LocalizedText text = errorText(errorNumber); !text.isMissing()) {
        windows().setWindowUserData<PWN_ACTIVE_CODE>(text);
        windows().updateWindow(PWN_ACTIVE_CODE);
    }
    logInfo("Leave,Convert Active Code : Error Handle:");
}

}  // namespace

// The server knows more errors than the texts do, so an unknown one is no fault of the content.
LocalizedText errorText(int32_t errorNumber) {
    const TextId id = kFirstErrorText + errorNumber;
    return hasText(id) ? localized(id) : LocalizedText();
}

void presentServerErrors() {
    dispatcher().setErrorPresenter({
        .closeBusyOverlay =
            [] {
                windows().setWindowUserData<PWN_LOADING>({.held = false});
                windows().closeWindow(PWN_LOADING);
            },
        .holdBusyOverlay =
            [](uint32_t waitingSince) {
                // The record is written even when the overlay is already open, so a later hold
                // replaces the start time without opening the window twice.
                windows().setWindowUserData<PWN_LOADING>({.held = true, .heldSince = waitingSince});
                if (!windows().isOpenWindow(PWN_LOADING)) windows().openWindow(PWN_LOADING);
            },
        .showError = [](const qk::CErrorAns& error) { showServerError(error.m_stResult.iResultID); },
        .showUnreachable = [] { ShowTip(kConnectionLost); },
        .markWhereabouts = [] { return windows().markWhereabouts(); },
        .answerFor = [](uint32_t whereabouts) { windows().answerFor(whereabouts); },
        .isStillWhere = [](uint32_t whereabouts) { return windows().isStillWhere(whereabouts); },
    });
}

// The first three cases also close `PWN_VS_TABLE`; a lack of health opens the same refill window
// as a lack of stamina, but leaves that one alone.
void showServerError(int32_t errorNumber) {
    switch (errorNumber) {
    case kVipTooLow:
        MsgBox(MSGBOX_GOTO_PREPAY_VIP, localized(kVipNeededText));
        windows().closeWindow(PWN_VS_TABLE);
        break;
    case kStaminaShort:
        windows().openWindow(PWN_NEED_HEALTH_TIP, REFILL_STAMINA);
        windows().closeWindow(PWN_VS_TABLE);
        break;
    case kCombatRefused:
        ShowTip(errorText(errorNumber));
        windows().closeWindow(PWN_VS_TABLE);
        break;
    case kGoldShort: MsgBox(MSGBOX_GOTO_GOLD_RECHARGE); break;
    case kMoneyShort: MsgBox(MSGBOX_MONEY_NOT_ENOUGH); break;
    case kHealthShort: windows().openWindow(PWN_NEED_HEALTH_TIP, REFILL_HEALTH); break;
    // Shows the fixed text 138, not 12070 as the usual sum would give.
    case kErrorWithOwnText: ShowTip(kOwnErrorText); break;
    case kGiftCodeUnknown:
    case kGiftCodeUsed:
    case kGiftCodeRefused: showGiftCodeError(errorNumber); break;
    // A number without a text ends here silently, because `ShowTip` skips a missing text.
    default: ShowTip(errorText(errorNumber));
    }
}
