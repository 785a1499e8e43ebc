/*
 * Runs the message box from the table of kinds. Loading binds the buttons of all panels at once;
 * each opening then only switches panels, frame and texts to the requested kind. A press on OK or
 * Cancel looks up the open kind, closes the box and hands the action a copy of the record.
 */
#include "gamemain/windows/common/msg_box_window.h"

#include "gamemain/windows/common/msg_box_kinds.h"

namespace {
enum Tag { kNoPromptCheckArea = 20313, kNoPromptCheckMark = 20314 };
constexpr int kZOrder = 1000;
// Still below the z-order of the tip strip, 1'010'000'000, so tips stay readable over a topmost
// notice.
constexpr int kTopmostZOrder = 1'000'000'000;
}  // namespace

// Row and record are both taken before the action runs, so an action that reopens the box for
// another kind cannot change what this press works on. A kind without a row still closes the box.
void GWMsgBox_EventListener::btnOkCallback() {
    const msgbox::Kind* kind = msgbox::findKind(window().kind());
    const MsgBoxArgs args = closeBox();
    if (kind && kind->onOk) kind->onOk(args);
}

void GWMsgBox_EventListener::btnCancelCallback() {
    const msgbox::Kind* kind = msgbox::findKind(window().kind());
    const MsgBoxArgs args = closeBox();
    if (kind && kind->onCancel) kind->onCancel(args);
}

// Relies on `close()` leaving the record in place, because the copy is made afterwards.
MsgBoxArgs GWMsgBox_EventListener::closeBox() {
    window().close();
    return window().getUserData();
}

GWindowMsgBox::GWindowMsgBox()
    : Screen({.name = "GWindowMsgBox",
              .layout = "msgbox.layout.xml",
              .zOrder = kZOrder,
              .modal = true,
              .scenes = SceneSet::every()}) {}

void GWindowMsgBox::onLoad() {
    onTap(msgbox::kNoticeOk, &Listener::btnOkCallback);
    onTap(msgbox::kQuestionOk, &Listener::btnOkCallback);
    onTap(msgbox::kQuestionCancel, &Listener::btnCancelCallback);
    for (const msgbox::Kind& row : msgbox::allKinds()) {
        for (const msgbox::OwnButton& own : {row.button, row.secondButton}) {
            // Rows without a button of their own carry a null callback and are skipped.
            if (own.callback) onTap(own.tag, own.callback);
        }
        if (row.ok != msgbox::kNone) onTap(row.ok, &Listener::btnOkCallback);
        if (row.cancel != msgbox::kNone) onTap(row.cancel, &Listener::btnCancelCallback);
    }
    // The visibility of the mark is itself the stored choice; `isNoPromptChecked()` reads it back.
    onTap(kNoPromptCheckArea, [this] {
        node(kNoPromptCheckMark).setVisible(!isNoPromptChecked());
        return TapSound::None;
    });
}

bool GWindowMsgBox::open(GameScene* scene) {
    // Before the base open: a touch layer registers only if it is visible when it enters.
    showKind();
    // Set on every opening, since one window serves all kinds: an ordinary box after a topmost
    // notice must drop back to its normal place.
    setZOrder(kind() == MSGBOX_TOPMOST_NOTICE ? kTopmostZOrder : kZOrder);
    setTopmost(kind() == MSGBOX_TOPMOST_NOTICE);
    return Screen::open(scene);
}

bool GWindowMsgBox::open(int kind, GameScene* scene) {
    // `this->kind()` is the kind on display, while the parameter is the one asked for.
    if (isOpen() && this->kind() == MSGBOX_NET_LOSE && kind != MSGBOX_NET_LOSE) return false;
    return Screen::open(kind, scene);
}

void GWindowMsgBox::showKind() const {
    const msgbox::Kind* shown = msgbox::findKind(kind());
    for (const msgbox::Kind& row : msgbox::allKinds()) {
        // Compares panels, not kinds, because many rows share the question panel. Comparing kinds
        // would let a later row hide the panel that an earlier one had just shown.
        if (row.panel != msgbox::kNone) node(row.panel).setVisible(shown && row.panel == shown->panel);
    }
    showOnly(shown ? shown->frame : msgbox::kFrame,
             {msgbox::kFrame, msgbox::kTopmostFrame, msgbox::kAboutFrame});
    if (shown && shown->text != msgbox::kNone) label(shown->text).setText(getUserData().text);
    if (shown && shown->fill) shown->fill(*this, getUserData());
}

bool GWindowMsgBox::isNoPromptChecked() const {
    const engine::Node* mark = node(kNoPromptCheckMark).get();
    return mark && mark->isSelfVisible();
}
