/*
 * Runs two dialogs that share ChatDialog's text field: one takes a name and opens the chat window
 * on its private tab for it, the other takes a text and sends it to the name in its record. Both
 * OK handlers call submit(), which closes the dialog before they judge the input. Cancel and close
 * buttons only close, so what was typed goes nowhere.
 */
#include "gamemain/windows/chat/whisper_dialogs.h"

#include "gamemain/logic/chat/contact_logic.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/touch_text_field.h"
#include "gamemain/windows/chat/chat_markup.h"
#include "gamemain/windows/home/navigation.h"

namespace {

constexpr int kInput = 1001;
enum NameTag { kFriends = 1002, kNameOk = 1003, kNameCancel = 1004, kNameClose = 1005 };
enum WhisperTag { kWhisperOk = 1002, kWhisperCancel = 1003, kWhisperClose = 1004, kTarget = 1010 };

constexpr int kLongestName = 6;
// Measured in bytes, while the input field has its own limit: "ab" is turned down, but one
// three-byte UTF-8 character is enough.
constexpr size_t kFewestNameBytes = 3;
constexpr int kLongestWhisper = 48;

}  // namespace

void ChatDialog::fill() {
    // A refresh can come while the player is typing, so it must leave the text alone.
    if (!isRefreshing()) textField(kInput).setText("");
}

bool ChatDialog::close() {
    textField(kInput).closeKeyboard();
    return Screen::close();
}

std::string ChatDialog::submit() {
    // The field is read after closing, so close() must not clear it; fill() does that at the next
    // opening.
    close();
    return textField(kInput).text();
}

GWindowChatTargetName::GWindowChatTargetName()
    : ChatDialog({.name = "GWindowChatTargetName", .layout = "chatinputtarget.layout.xml", .modal = true}) {}

void GWindowChatTargetName::onLoad() {
    textField(kInput).setMaxLength(kLongestName);
    onTap(kNameOk, [this] { btnWndTargetName_OKCallback(); });
    onTap(kFriends, [] { ShowTip(kNotOpenYet); });
    for (const int tag : {kNameCancel, kNameClose}) onTap(tag, [this] { close(); });
}

void GWindowChatTargetName::btnWndTargetName_OKCallback() {
    const std::string name = submit();
    if (name.size() >= kFewestNameBytes) windows().openWindowWith<PWN_CHAT>({.name = name}, CHAT_TAB_PRIVATE);
}

GWindowChatTargetContent::GWindowChatTargetContent()
    : ChatDialog(
          {.name = "GWindowChatTargetContent", .layout = "chatinputtargettext.layout.xml", .modal = true}) {}

void GWindowChatTargetContent::onLoad() {
    textField(kInput).setMaxLength(kLongestWhisper);
    with<TouchTextFieldTTF>(kInput, [](TouchTextFieldTTF& field) { field.setMultiLineEnable(true); });
    onTap(kWhisperOk, [this] { btnWndTargetContent_OKCallback(); });
    for (const int tag : {kWhisperCancel, kWhisperClose}) onTap(tag, [this] { close(); });
}

void GWindowChatTargetContent::fill() {
    ChatDialog::fill();
    label(kTarget).setText(whisperTargetText(getUserData()));
}

void GWindowChatTargetContent::btnWndTargetContent_OKCallback() {
    const std::string text = submit();
    // The dialog has already closed when this tip appears.
    if (text.empty()) return ShowTip(kNothingToSay);
    if (!getUserData().name.empty()) contact().sendChatMsgToTarget(text, getUserData().name);
}
