/*
 * Shows a grid of packets, one for each day of a festival: days already reached show their gold
 * and money, later ones their date and a saying. Loading copies the first slot into a grid, and
 * each fill sets the slots from the logic's data. Packets can be opened only when no days are
 * left. A tap then passes a check on the time since the last one, changes the picture and plays a
 * short effect, at whose end the request is sent.
 */
#include "gamemain/windows/activity/kickback.h"

#include "engine/actions/actions.h"
#include "engine/platform/clock.h"
#include "engine/scene/sprite.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/activity/activity_parts.h"

namespace {

enum Tag {
    kFirstSlot = 10,
    kTitle = 50,
    kDaysLeft = 60,
    kTotalGold = 72,
    kTotalMoney = 82,
    // In each slot
    kPacket = 102,
    kReachedLayer = 110,
    kComingLayer = 111,
    kGoldIcon = 1031,
    kGold = 1032,
    kMoneyIcon = 1041,
    kMoney = 1042,
    kDate = 1111,
    kSaying = 1112,
};

constexpr TextId kTitleText{904};
constexpr TextId kDaysLeftText{905};
constexpr TextId kDateText{930};
constexpr TextId kNotYetText{943};
// The festival's days, 23 January to 3 February, have a saying each.
constexpr int kFirstSaying = 931;
constexpr int kLastSaying = 942;
// These offsets join the two months into one run: 23 January gives 931, 31 January 939, 1 February
// 940 and 3 February 942.
constexpr int kSayingsOfJanuary = 908;
constexpr int kSayingsOfFebruary = 939;

constexpr int kColumns = 4;
constexpr float kPitch = 1.1f;  ///< in sizes of a slot
constexpr float kIconScale = 0.5f;
constexpr uint32_t kTouchGapMs = 500;
constexpr float kEffectSeconds = 0.3f;
constexpr float kEffectX = -50;
constexpr float kEffectHeight = 0.3f;  ///< in heights of the packet

std::string picturePath(std::string_view name) {
    return WindowManager::getImagePath().append("kickback/").append(name);
}

void showPacket(const NodeHandle& slot, bool opened) {
    slot.sprite(kPacket).setPicture(picturePath(opened ? "hongbao1.png" : "hongbao2.png"));
}

void showComingDay(const NodeHandle& slot, int yyyymmdd) {
    const ActivityDate date(yyyymmdd);
    slot.label(kDate).setText(localized(kDateText, date.month, date.day));
    int saying = 0;
    if (date.month == 1) saying = kSayingsOfJanuary + date.day;
    if (date.month == 2) saying = kSayingsOfFebruary + date.day;
    // The bounds matter because the neighbouring ids are other texts: 22 January would give 930,
    // the date's format, and 4 February 943, the tip for a packet that can't be opened yet.
    const bool hasSaying = saying >= kFirstSaying && saying <= kLastSaying;
    slot.label(kSaying).setText(hasSaying ? localized(TextId{} + saying) : LocalizedText());
    logInfo("---------date = %d,tipid = %d-------------", date.month * 100 + date.day, saying);
}

}  // namespace

TapSound GWKickbackList_EventListener::btnGetKickbackCallback(int index) {
    logInfo("---------btnGetKickbackCallback(index = %d)--------------", index);
    // The gap runs from the last accepted tap; ignored taps don't extend it. It is needed because
    // opening a packet doesn't mark its day as taken here, so a quick second tap would start
    // another effect and another request.
    if (engine::tickCount() - window().getLastSendGetTime() > kTouchGapMs) {
        window().setLastSendGetTime(engine::tickCount());
        window().openPacket(index);
    }
    return TapSound::None;
}

GWindowKickback::GWindowKickback() : Screen({.name = "GWindowKickback", .layout = "kickback.layout.xml"}) {}

void GWindowKickback::onLoad() {
    const NodeHandle first = node(kFirstSlot);
    // Scaled before the loop copies this slot, so that the copies have small icons too.
    first.node(kGoldIcon).setScale(kIconScale);
    first.node(kMoneyIcon).setScale(kIconScale);
    for (int index = 0; index < sKickbackUnit::kDays; ++index) {
        const int row = index / kColumns;
        // Slot 5 lies in column 1 of row 1: 1.1 widths to the right of the first slot and 1.1
        // heights below it, as y grows upward.
        const engine::Point shift{static_cast<float>(index % kColumns) * kPitch * first.size().width,
                                  static_cast<float>(-row) * kPitch * first.size().height};
        m_slots[index] = index == 0 ? first : first.parent().addCopy(first);
        m_slots[index].setTag(kFirstSlot + index).setPosition(first.position() + shift);
        onEvent(m_slots[index], LAYER_EVENT_TOUCH_UP_INSIDE, &Listener::btnGetKickbackCallback, index);
    }
}

void GWindowKickback::fill() {
    const GameLogic_AllActive& rebate = activities();
    label(kTitle).setText(localized(kTitleText));
    label(kDaysLeft).setText(localized(kDaysLeftText, rebate.getKickbackLastDay()));
    label(kTotalGold).setNumber(rebate.getKickbackTotalGold());
    label(kTotalMoney).setNumber(rebate.getKickbackTotalMoney());

    // Index of the current day. With 3 days left it is kDays - 3, and the two slots after it are
    // still to come. With none left it is kDays, past the last slot, so every day counts as
    // reached and none as today.
    const int64_t today = int64_t{sKickbackUnit::kDays} - rebate.getKickbackLastDay();
    for (int index = 0; index < sKickbackUnit::kDays; ++index) {
        const NodeHandle& slot = m_slots[index];
        const sKickbackUnit* day = rebate.getKickbackUnitByIndex(index);
        // A slot without data shows neither layer.
        slot.node(kReachedLayer).setVisible(day && index <= today);
        slot.node(kComingLayer).setVisible(day && index > today);
        if (!day) continue;
        if (index > today) {
            showComingDay(slot, day->date);
        } else {
            slot.label(kGold).setNumber(day->gold);
            slot.label(kMoney).setNumber(day->money);
            // The current day's packet is drawn open as well, whether or not it is taken.
            showPacket(slot, index == today || day->taken);
        }
    }
}

void GWindowKickback::openPacket(int index) const {
    const NodeHandle& slot = m_slots[index];
    // The layer that fill has set tells whether the day is reached, so a tap on a coming or empty
    // slot does nothing.
    if (!slot.node(kReachedLayer).isVisible()) return;
    // Reached packets stay shut until the last day is over, and the tip says so.
    if (activities().getKickbackLastDay() != 0) return ShowTip(kNotYetText);
    const sKickbackUnit* day = activities().getKickbackUnitByIndex(index);
    const engine::Node* packet = slot.node(kPacket).get();
    if (!day || day->taken || !packet) return;

    // The picture changes before the server has answered; the next fill sets it again from the
    // day's own state.
    showPacket(slot, true);
    const auto effect = std::make_shared<engine::Sprite>();
    effect->loadFile(picturePath("kaihongbao.png"));
    effect->setIgnoreAnchor(true);
    // The effect hangs on the board, not in the packet, so its place goes from the packet's
    // coordinates through the world's to the board's. In a packet 200 high it starts at -50, 60.
    const engine::Point place = packet->toWorld({kEffectX, kEffectHeight * packet->contentSize().height});
    const NodeHandle board = slot.parent();
    // The sprite has to start invisible for the fade to show. After 0.3 seconds the request goes
    // out and the sprite removes itself; the index is captured by value because the call runs long
    // after this method has returned.
    board.add(effect)
        .setPosition(board.get()->toLocal(place))
        .setOpacity(0)
        .run(engine::sequence(engine::fadeIn(kEffectSeconds),
                              engine::call([index] { activities().sendGetKickback(index); }),
                              engine::removeSelf()));
}
