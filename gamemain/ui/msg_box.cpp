/*
 * Opens the message box window through the window manager. The overloads with a text pass a new
 * record that has no detail, whereas the one with only a kind passes no record and so shows the
 * last one given.
 */
#include "gamemain/ui/msg_box.h"

#include "engine/platform/utf8.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/window_manager.h"

namespace {

constexpr size_t kMaxTextBytes = 249;
constexpr size_t kMaxTextBytesWithValue = 127;

void openWithText(MsgBoxKind kind, const LocalizedText& text, size_t maxBytes, int32_t value) {
    // A missing text leaves both the window and its record untouched.
    if (!text.isMissing())
        MsgBoxWith(kind, {.text = std::string(engine::utf8::cutToBytes(text, maxBytes)), .value = value});
}

}  // namespace

void MsgBox(const LocalizedText& text) {
    MsgBox(MSGBOX_NOTICE, text);
}

void MsgBox(MsgBoxKind kind, const LocalizedText& text) {
    openWithText(kind, text, kMaxTextBytes, 0);
}

void MsgBox(MsgBoxKind kind, const LocalizedText& text, int32_t value) {
    openWithText(kind, text, kMaxTextBytesWithValue, value);
}

void MsgBox(MsgBoxKind kind) {
    windows().openWindow(PWN_MSG_BOX, kind);
}

void MsgBoxWith(MsgBoxKind kind, const MsgBoxArgs& args) {
    windows().openWindowWith<PWN_MSG_BOX>(args, kind);
}
