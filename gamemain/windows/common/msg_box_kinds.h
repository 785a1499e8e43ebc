#pragma once

#include <span>

#include "gamemain/windows/common/msg_box_window.h"

namespace msgbox {

/// Nodes that several kinds share.
enum Tag {
    kNone = 0,
    kAboutFrame = 998,
    kTopmostFrame = 999,
    kFrame = 1000,
    kNoticePanel = 3000,
    kNoticeText = 30000,
    kNoticeOk = 30001,
    kQuestionPanel = 3001,
    kQuestionText = 30010,
    kQuestionOk = 30011,
    kQuestionCancel = 30012,
};

/// A button with a callback of its own.
struct OwnButton {
    int tag = kNone;
    TapSound (GWMsgBox_EventListener::*callback)() = nullptr;
};

/// One row of the table of kinds. The numbers are tags of the box's layout.
struct Kind {
    using Fill = void (*)(const NodeLookup& box, const MsgBoxArgs& args);
    using Action = void (*)(const MsgBoxArgs& args);

    MsgBoxKind kind;
    int panel = kNone;
    int frame = kFrame;
    /// The label that shows the record's text.
    int text = kNone;
    /// Writes the panel's other labels.
    Fill fill = nullptr;
    OwnButton button = {};
    OwnButton secondButton = {};
    /// Buttons that close the box and run `onOk` or `onCancel`. Those of the two shared panels are not named.
    int ok = kNone;
    int cancel = kNone;
    Action onOk = nullptr;
    Action onCancel = nullptr;
};

std::span<const Kind> allKinds();
/// Null for a number that is no kind.
const Kind* findKind(MsgBoxKind kind);

// The OK and cancel actions, in msg_box_actions.cpp.
void leaveEndedBossFight(const MsgBoxArgs& args);
void buyArenaChallenge(const MsgBoxArgs& args);
void resetArenaCooldown(const MsgBoxArgs& args);
void takeArenaRevenge(const MsgBoxArgs& args);
void skipArenaRank(const MsgBoxArgs& args);
void returnToLogin(const MsgBoxArgs& args);
void endGame(const MsgBoxArgs& args);
void composeBook(const MsgBoxArgs& args);
void finishComposingBook(const MsgBoxArgs& args);
void robBookFragment(const MsgBoxArgs& args);
void reviveInGuessGame(const MsgBoxArgs& args);
void leaveGuessGame(const MsgBoxArgs& args);
void bestirAgainstBoss(const MsgBoxArgs& args);
void clearBossCooldown(const MsgBoxArgs& args);
void useTruceItem(const MsgBoxArgs& args);
void continueDownload(const MsgBoxArgs& args);
void exchangeAttainments(const MsgBoxArgs& args);

}  // namespace msgbox
