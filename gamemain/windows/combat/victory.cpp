/*
 * Presents the rewards of a victory in two screens that share the closing steps of ResultScreen.
 * One lists awards, and confirming it also sets off what was waiting for it to go: a boss notice,
 * registration, an intensify request, the mission logic. The other shows the formation with the
 * experience and money from its list, and continuing passes the remaining awards on. Both restart
 * their opening animation on each fill.
 */
#include "gamemain/windows/combat/victory.h"

#include "engine/actions/actions.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/boss/boss_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/logic/quality/quality_logic.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

constexpr float kPopUpSeconds = 0.1f;

namespace list {
enum Tag { kBox = 100, kTitle = 888, kCustomTitle = 999, kOk = 1001, kTapArea = 1008 };
constexpr std::array kDecorations{300, 3001, 3002, 3003};
// The award flag is added to this id, so flag 1 takes text 582.
constexpr TextId kCustomTitles{581};
constexpr float kStartScale = 0.4f;
}  // namespace list

namespace formation {
enum Tag {
    kRoleName = 400,
    kExperience = 600,
    kMoney = 660,
    kContinue = 2700,
    kMaleAvatar = 3000,
    kFemaleAvatar = 3001,
    kCard = 7000,
    kNamePlate = 700,
    kCardName = 800,
    kExperienceSign = 900,
    kCardExperience = 1000,
};
/// From one formation slot's tags to the next one's.
constexpr int kCardStep = 4000;
// Icons and captions step differently: slot 2 has its icon at 15000, its name plate at 1500 and
// its name at 1600.
constexpr int kCaptionStep = 400;
constexpr std::array kDecorations{200, 210, 220, 230, 240};
constexpr float kStartWidth = 0.2f;
}  // namespace formation

}  // namespace

GWindowCombatWin::GWindowCombatWin()
    : ResultScreen({.name = "GWindowCombatWin",
                    .layout = "combatwin.layout.xml",
                    .zOrder = kZOrder,
                    .modal = true,
                    .touchPriorityBase = kTouchPriorityBase}) {}

void GWindowCombatWin::onLoad() {
    using namespace list;
    // The cell is taken out of the layout to serve as the pattern that the strip copies.
    m_awards = AwardStrip(root(), detachTemplate(AwardStrip::kCellTemplate));
    for (const int tag : kDecorations) optionalNode(tag).hide();
    for (const int tag : {kOk, kTapArea}) onTap(tag, [this] { confirm(); });
}

void GWindowCombatWin::fill() {
    using namespace list;
    logInfo("--------size = %d----------", getUserData().size());
    const int titleNumber = logic<GameLogic_Social>().getAwardFlag();
    // A flag below 1 keeps the layout's own title; from 1 on it selects a custom text.
    showOnly(titleNumber < 1 ? kTitle : kCustomTitle, {kTitle, kCustomTitle});
    if (titleNumber >= 1) label(kCustomTitle).setText(localized(kCustomTitles + titleNumber));
    m_awards.show(getUserData());
    // Stopping the actions and setting the scale back makes a refill during the animation pop up
    // from 0.4 again.
    node(kBox).show().stopActions().setScale(kStartScale).run(engine::scaleTo(kPopUpSeconds, 1));
    logic<GameLogic_PromoteQuality>().checkShowDelaySoulTip();
}

void GWindowCombatWin::confirm() {
    // This screen and the playback go first, so that the notice and the scene switch below do not
    // meet them still open.
    dismiss();
    // The notice of a boss fight that ended behind this screen is waiting in the box.
    if (logic<GameLogic_Boss>().getActiveStatus() == EBS_END) MsgBox(MSGBOX_NOTICE);
    if (auto& registration = logic<GameLogic_Register>(); registration.getOpenRegisterWnd()) {
        // Cleared before the scene changes, so that one request leads to one switch.
        registration.setOpenRegisterWnd(false);
        stage().switchScene(SCENE_LOAD);
    }
    if (windows().isOpenWindow(PWN_INTENSIFY)) logic<GameLogic_Hero>().sendIntensifyStoneReq();
    // Reported on every confirmation, whichever of the steps above applied.
    logic<GameLogic_Mission>().onAwardWindowClose();
}

bool GWindowCombatWin::close() {
    const bool closed = ResultScreen::close();
    // Done here and not in confirm(), so that other ways of closing refresh the mission window
    // too. The base call above must stay, since it resumes the music.
    windows().updateWindow(PWN_MAIN_MISSION_INFO);
    return closed;
}

GWindowCombatWinEx::GWindowCombatWinEx()
    : ResultScreen({.name = "GWindowCombatWinEx",
                    .layout = "combatwinex.layout.xml",
                    .zOrder = kZOrder,
                    .modal = true,
                    .touchPriorityBase = kTouchPriorityBase}) {}

void GWindowCombatWinEx::onLoad() {
    using namespace formation;
    for (const int tag : kDecorations) optionalNode(tag).hide();
    onTap(kContinue, [this] { continueToItems(); });
}

void GWindowCombatWinEx::fill() {
    using namespace formation;
    for (const int avatar : {kMaleAvatar, kFemaleAvatar}) {
        // The two tags are neighbours, so their difference, 0 or 1, can be compared with the sex
        // directly.
        node(avatar).setVisible(avatar - kMaleAvatar == hero().getSex());
        with<CardButton>(avatar, [](CardButton& button) { button.setCardLev(hero().getRoleLevel()); });
    }
    // The role and every card show this same amount; it is not divided among the slots.
    const std::string experience = gainText(item::kExperience);
    label(kRoleName).setText(hero().getRoleName());
    label(kExperience).setText(experience);
    label(kMoney).setText(gainText(item::kMoney));
    for (int slot = 0; slot < Hero::kFormationSlots; ++slot) showCard(slot, experience);
    root().stopActions().setScaleX(kStartWidth).run(engine::scaleTo(kPopUpSeconds, 1));
}

void GWindowCombatWinEx::showCard(int slot, const std::string& experience) const {
    using namespace formation;
    // The pointer is used unchecked: each slot must yield an object, and a free slot is told by
    // isEmpty().
    const ItemObject& card = *hero().getItem(HERO_FIELD_COMBAT_CARD, slot);
    const int icon = kCard + kCardStep * slot;
    const int step = kCaptionStep * slot;
    // Visibility is set both ways, so a slot hidden by an earlier fill returns once it holds a
    // card.
    for (const int tag :
         {icon, kNamePlate + step, kCardName + step, kExperienceSign + step, kCardExperience + step})
        node(tag).setVisible(!card.isEmpty());
    if (card.isEmpty()) return;

    showItemIcon(node(icon), card.itemId);
    with<CardButton>(icon, [&](CardButton& button) { button.setCardLev(card.getLevel()); });
    label(kCardName + step).setText(itemTable().getItemName(card.itemId));
    label(kCardExperience + step).setText(experience);
}

// The first matching entry decides: a count of 120 gives "+120", and further entries for the same
// item are not added. Without a match the text is empty, which clears the label.
std::string GWindowCombatWinEx::gainText(int itemId) const {
    for (const AwardItem& award : getUserData()) {
        if (award.itemId == itemId) return "+" + std::to_string(award.count);
    }
    return {};
}

void GWindowCombatWinEx::continueToItems() {
    dismiss();
    // Working on a copy leaves the screen's own record whole. Experience and money were shown
    // already, so a list of nothing else ends up empty.
    AwardList items = getUserData();
    std::erase_if(items, [](const AwardItem& award) {
        return award.itemId == item::kExperience || award.itemId == item::kMoney;
    });
    MiscUtils::showAwardList(items);
}
