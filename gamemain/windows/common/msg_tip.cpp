#include "gamemain/windows/common/msg_tip.h"

#include <algorithm>
#include <array>

#include "engine/actions/actions.h"
#include "engine/platform/clock.h"
#include "engine/platform/utf8.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/mission/mission_logic.h"

namespace {

enum Tag {
    kPanel = 100,
    kMoneyIcon = 1000,
    kGoldIcon = 1001,
    kHealthCaption = 1002,
    kExtraIcon = 1003,
    kMoneyCaption = 1004,
    kGoldCaption = 1005,
    kAmount = 1006,
    kItemCaption = 1007,
    kText = 1008,
    kExtraCaption = 1009,
    kListPanel = 1010,
    kListText = 1011,
};

/// What each `TipMode` shows; unused places are 0.
constexpr std::array<std::array<int, 3>, TIP_AWARD_LIST + 1> kNodesOfMode = {{
    {kMoneyIcon, kMoneyCaption, kAmount},
    {kGoldIcon, kGoldCaption, kAmount},
    {kItemCaption, kAmount},
    {kText},
    {kMoneyCaption, kHealthCaption, kAmount},
    {kExtraIcon, kExtraCaption, kAmount},
    {kListPanel, kListText},
}};

constexpr uint32_t kNotifyAfterMs = 700;
constexpr uint32_t kFadeAfterMs = 1300;
constexpr uint32_t kCloseAfterMs = 1500;
constexpr float kFadeSeconds = 0.3f;
constexpr size_t kMaxListBytes = 1023;

}  // namespace

GWindowMsgTip::GWindowMsgTip()
    : Screen({.name = "GWindowMsgTip", .layout = "msgtip.layout.xml", .zOrder = 190'000'000}) {}

bool GWindowMsgTip::open(int mode, GameScene* scene) {
    if (mode >= TIP_MONEY && mode <= TIP_AWARD_LIST) {
        showNodesOf(mode);
        showContent(mode);
    } else {
        label(kAmount).setText({});
    }
    return Screen::open(mode, scene);
}

void GWindowMsgTip::showNodesOf(int mode) const {
    const auto& shown = kNodesOfMode[static_cast<size_t>(mode)];
    for (int tag = kMoneyIcon; tag <= kListText; ++tag)
        node(tag).setVisible(std::ranges::find(shown, tag) != shown.end());
}

void GWindowMsgTip::showContent(int mode) const {
    const auto* number = std::get_if<int32_t>(&getUserData());
    const std::string text = number ? std::to_string(*number) : std::get<std::string>(getUserData());
    if (mode == TIP_TEXT)
        label(kText).setText(text);
    else if (mode == TIP_AWARD_LIST)
        label(kListText).setText(engine::utf8::cutToBytes(text, kMaxListBytes));
    else if (mode == TIP_ITEM && number)
        label(kAmount).setText(itemTable().getItemName(*number));
    else
        label(kAmount).setText(text);
}

void GWindowMsgTip::fill() {
    m_openedAt = engine::tickCount();
    m_notified = false;
    for (const int tag : {kPanel, kText}) node(tag).stopActions().setOpacity(engine::kOpaque);
}

void GWindowMsgTip::onBeforeFrame() {
    if (!root().isVisible()) return;
    if (!m_notified && engine::tickCount() - m_openedAt >= kNotifyAfterMs) {
        m_notified = true;
        if (auto* missions = findLogic<GameLogic_Mission>()) missions->onAwardTipWindowClose();
    }

    // Read after the hook, which may have shown the next tip.
    const uint32_t elapsed = engine::tickCount() - m_openedAt;
    const engine::Node* panel = getNodeByID(kPanel);
    if (elapsed >= kFadeAfterMs && panel && panel->runningActionCount() == 0) {
        for (const int tag : {kPanel, kText}) node(tag).run(engine::fadeOut(kFadeSeconds));
    }
    if (elapsed >= kCloseAfterMs) close();
}
