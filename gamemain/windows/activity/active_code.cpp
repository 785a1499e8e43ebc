/*
 * Takes a numeric gift code, typed or pasted, and sends it to the server. The required length
 * isn't fixed in the code: onLoad reads it from the start of the localized hint, and the field's
 * limit, the cut on pasting and the check before sending all rest on that number. The answer comes
 * back as the window's record, which update writes into the message label.
 */
#include "gamemain/windows/activity/active_code.h"

#include <algorithm>

#include "gamemain/data/l10n.h"
#include "gamemain/logic/activity/active_code_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/shared/parse_number.h"
#include "gamemain/ui/text_colour.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/touch_text_field.h"

namespace {

enum Tag {
    kPaste = 20300,
    kOk = 20302,
    kCancel = 20303,
    kClose = 20304,
    kCode = 20307,
    kMessage = 20308,
    kHint = 20309
};

constexpr TextId kHintText{2161};
constexpr TextId kTooShort{2162};
constexpr TextId kNothingToPaste{2164};
constexpr engine::Color kHintColor{168, 228, 121};

}  // namespace

void GWActiveCode_EventListener::btnOkCallback() {
    logInfo("GWActiveCode_EventListener,start send active code");
    const std::string code = window().textField(kCode).text();
    // A word on what the player typed is a tip, which shows again at each tap; the label keeps the server's.
    if (code.size() < window().m_codeLength) {
        // Clears the last answer, which would otherwise seem to judge the code just typed.
        window().label(kMessage).setText("");
        ShowTip(kTooShort, window().m_codeLength);
    } else
        logic<GameLogic_ActiveCode>().sendConvertActiveCodeReq(code);
}

void GWActiveCode_EventListener::btnPasteCallback() {
    // The clipboard must consist wholly of digits: a single space or line break in it leads to the
    // tip, and the field keeps what it had.
    const std::string copied = MiscUtils::getSystemClipText();
    if (copied.empty() || copied.find_first_not_of("0123456789") != std::string::npos)
        return ShowTip(kNothingToPaste);
    // Surplus digits are dropped from the end: with a length of 4, 123456 becomes 1234.
    window().textField(kCode).setText(copied.substr(0, window().m_codeLength));
}

void GWActiveCode_EventListener::btnCancelCallback() {
    window().close();
}

GWindowActiveCode::GWindowActiveCode()
    : Screen({.name = "GWindowActiveCode", .layout = "activecode.layout.xml", .modal = true}) {}

void GWindowActiveCode::onLoad() {
    const std::string hint = localized(kHintText);
    // A negative number is raised to 0, since the cast to size_t would turn it into a length that
    // no code could reach.
    const int length = std::max(parseInt(hint), 0);
    m_codeLength = static_cast<size_t>(length);
    label(kHint).setText(hint).setColor(kHintColor);
    label(kMessage).setColor(kSignalRed);
    textField(kCode).setMaxLength(length);
    with<TouchTextFieldTTF>(kCode, [](TouchTextFieldTTF& field) { field.setNumberOnly(true); });

    onTap(kPaste, &Listener::btnPasteCallback);
    onTap(kOk, &Listener::btnOkCallback);
    onTap(kCancel, &Listener::btnCancelCallback);
    onTap(kClose, &Listener::btnCancelCallback);
}

bool GWindowActiveCode::update() {
    label(kMessage).setText(getUserData());
    return true;
}
