// The part of GameLogic_Hero that applies what the server pushes about the player.

#include <algorithm>
#include <limits>

#include "gamemain/account/login_logic.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/data/grid_id.h"
#include "gamemain/logic/chat/contact_logic.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/hero/hero_records.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/shared/awards.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_groups.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/card.h"
#include "netpackets/messages/egg.h"
#include "netpackets/messages/equipment.h"
#include "netpackets/messages/player_status.h"

namespace {

// The values of m_MsgId that recvNotifyNotice acts on; a notice with another number is logged and
// has no further effect.
enum NoticeKind { kLevelCheck = 7, kUsableSlots = 13, kNewOfflineMessage = 24 };
/// Above this level a player of the default platform is asked to register.
constexpr int kLastGuestLevel = 4;
// Notices with a lower __ver__ leave the attainments as they were, since m_Attain is not read from
// them.
constexpr int kFirstVersionWithAttainment = 3;

// The three overloads build an ItemObject from a server record and put it in the bag place that
// the grid id names. None of them checks the id, so callers must first rule out ids of 0 and
// below, which stand for no place.
void storeInBag(int gridId, const qk::CAward& record) {
    ItemObject entry;
    entry.initFromCAward(record);
    hero().resetInvItem(entry, positionOf(gridId));
}

void storeInBag(int gridId, const qk::CHero& record) {
    ItemObject card;
    card.initFromCHero(record);
    hero().resetInvItem(card, positionOf(gridId));
}

// An equipment record carries its own grid id, so this overload needs no separate argument for it.
void storeInBag(const qk::CCombatEquip& record) {
    ItemObject piece;
    piece.initFromCCombatEquip(record);
    hero().resetInvItem(piece, positionOf(record.m_GridID));
}

// The format must have three placeholders, for position, id and count in that order. The position
// is logged counting from 0 while grid ids start at 1, so grid id 5 appears as 4.
void logStored(std::string_view format, int gridId, const qk::CAward& record) {
    Logger::log(LOG_INFO, format,
                {LogValue(gridId - 1), LogValue(record.m_ItemID), LogValue(record.m_ItemCount)});
}

// The sorted view is brought up to date before the windows are, so that they do not draw an order
// from before the change.
void refreshBags() {
    hero().updateSortInv();
    for (const WindowId id : {PWN_INV_ITEM, PWN_INV_CARD, PWN_INV_EQUIP, PWN_INV_BOOK})
        windows().updateWindow(id);
}

// The notice brings new totals, not differences: each value replaces the stored one, so applying
// the same notice twice does no harm.
void applyCurrencies(const qk::CPushUserChangeInfo& notice) {
    hero().setGold(notice.m_Gold);
    // Widening with braces would fail to compile if the field became a type that int64_t might not
    // hold.
    hero().setMoney(static_cast<uint64_t>(int64_t{notice.m_Silver}));
    hero().setCardSoul(SOUL_BLUE, notice.m_BlueSoul);
    hero().setCardSoul(SOUL_PURPLE, notice.m_PurpleSoul);
    hero().setCardSoul(SOUL_ORANGE, notice.m_OrangleSoul);
    hero().setEnergy(notice.m_Energy);
    hero().setToken(notice.m_Token);
}

// Items, cards and equipment come in three lists of their own. An entry without a positive grid id
// has no place in the bag and is passed over, while the rest of its list still counts.
void applyBagChanges(const qk::CPushUserChangeInfo& notice) {
    for (const qk::CChangeAward& entry : notice.m_ChangeList) {
        if (entry.m_GridID <= 0) continue;
        storeInBag(entry.m_GridID, entry.m_Award);
        logStored(".. update hero item pos %d id:%d num:%d", entry.m_GridID, entry.m_Award);
    }
    for (const qk::CCombatHero& card : notice.m_ChangeHerosInfo) {
        if (card.m_GridID <= 0) continue;
        // A CCombatHero is cut down to the two parts that make a CHero, so that bag cards are
        // stored through the same overload as in handleUpdateHeroCardInfo.
        storeInBag(card.m_GridID, qk::CHero{.m_Self = card.m_Self, .m_heroInfo = card.m_heroInfo});
        logStored(".. update hero card %d :%d num:%d", card.m_GridID, card.m_Self);
    }
    for (const qk::CCombatEquip& piece : notice.m_ChangeEquipsInfo) {
        if (piece.m_GridID <= 0) continue;
        storeInBag(piece);
        logStored(".. update hero equip %d :%d num:%d", piece.m_GridID, piece.m_Self);
    }
    // One refresh serves all three lists, after the last entry is stored. A notice that changes
    // just currencies or experience has three empty lists and skips it.
    if (!notice.m_ChangeList.empty() || !notice.m_ChangeHerosInfo.empty() ||
        !notice.m_ChangeEquipsInfo.empty())
        refreshBags();
}

// Awards shown at once and awards held back during a combat both come through here, so they look
// the same to the player.
void showInTip(std::span<const qk::CAward> awards) {
    MiscUtils::showQKCAwardListDetail(awards, MiscUtils::AWARD_SHOW_TIP, /*convert=*/false);
}

}  // namespace

// Applies one full snapshot of the player. The level and VIP level are compared with the stored
// ones before these are overwritten, as afterwards a change could no longer be told; the windows
// are updated last, when the values are in place.
void GameLogic_Hero::handleUpdateHeroInfo(const qk::CPushUserChangeInfo& notice) {
    // A stored level below 1 is not replaced here and does not count as a change. With 4 stored
    // and 5 in the notice the level is set and the card shop hears of a level change; with 0
    // stored it stays 0.
    const bool levelChanged = hero().getRoleLevel() >= 1 && notice.m_Level != hero().getRoleLevel();
    if (levelChanged) hero().setLevel(notice.m_Level);
    hero().setExp(notice.m_Exp);
    // Asking for the social status and updating every window that shows the VIP level is kept for
    // a real change, because this notice also arrives for other reasons.
    if (notice.m_VipLevel != hero().getVip()) {
        hero().setVipLevel(notice.m_VipLevel);
        logic<GameLogic_Social>().sendSlaveGetMyStatus();
        for (const WindowId id : window_groups::kShowTheVipLevel) windows().updateWindow(id);
    }
    applyCurrencies(notice);
    if (notice.__ver__ >= kFirstVersionWithAttainment) setAttainments(notice.m_Attain);
    applyBagChanges(notice);

    windows().updateWindow(PWN_HERO_BAR);
    windows().updateWindow(PWN_MAIN_MISSION_INFO);
    // The flag from the top is used because the stored level already equals the new one by now,
    // and comparing again would find no change.
    windows().setWindowUserData<PWN_KEZHAN>(levelChanged ? CARD_SHOP_LEVEL_CHANGED
                                                         : CARD_SHOP_PLAYER_CHANGED);
    logInfo(".. handleUpdateHeroInfo ");
}

// Stores one changed card. A non-zero m_FieldType puts it in the line-up through storeSlot, zero
// puts it in the bag. Without a positive grid id nothing is stored, yet the bags and card windows
// are still updated.
void GameLogic_Hero::handleUpdateHeroCardInfo(const qk::CHeroChangeInfo& notice) {
    const qk::CCombatHeroEx& record = notice.m_HeroInfo;
    if (record.m_gridId > 0 && notice.m_FieldType != 0) {
        storeSlot(record.m_gridId, record);
        logStored("update hero card combat pos : %d id: %d num : %d", record.m_gridId,
                  record.m_heroBase.m_Self);
    } else if (record.m_gridId > 0) {
        storeInBag(record.m_gridId, record.m_heroBase);
        logStored("update hero card inv pos : %d id: %d num : %d", record.m_gridId, record.m_heroBase.m_Self);
    }
    refreshBags();
    for (const WindowId id : {PWN_CULTIVATE, PWN_CARD_INFO, PWN_QUALITY}) windows().updateWindow(id);
}

// Works like handleUpdateHeroCardInfo, but for equipment: a non-zero m_FieldType means a worn
// piece, which storeWorn takes, and zero means one in the bag.
void GameLogic_Hero::handleUpdateHeroEquipInfo(const qk::CEquipChangeInfo& notice) {
    const qk::CCombatEquip& record = notice.m_EquipInfo;
    if (record.m_GridID > 0 && notice.m_FieldType != 0) {
        storeWorn(record);
        logStored("update hero equip combat pos : %d id: %d num : %d", record.m_GridID, record.m_Self);
    } else if (record.m_GridID > 0) {
        storeInBag(record);
        logStored("update hero equip inv pos : %d id: %d num : %d", record.m_GridID, record.m_Self);
    }
    refreshBags();
    for (const WindowId id : {PWN_INTENSIFY, PWN_CARD_INFO}) windows().updateWindow(id);
}

void GameLogic_Hero::handleUpdatePlayerStrength(const qk::CPushUserSword& notice) {
    hero().setPlayerStrength(notice.m_Sword);
    // The notice follows the change that it sums up, so the power shown would lag behind it.
    for (const WindowId id : {PWN_HERO_BAR, PWN_HERO_STATE}) windows().updateWindow(id);
}

void GameLogic_Hero::recvNotifyNotice(const qk::CNoticeClient& notice) {
    logInfo(".. recvNotifyNotice msg:%d", notice.m_MsgId);
    switch (notice.m_MsgId) {
    case kUsableSlots: hero().setCombatCardUsableNum(static_cast<int32_t>(notice.m_Data1)); break;
    case kNewOfflineMessage: contact().setHaveNewNotifyMsg(true); break;
    case kLevelCheck:
        // The data of this notice is a level. With the limit at 4, level 5 is the first that can
        // lead to registration, and the login logic must agree as well.
        if (notice.m_Data1 > kLastGuestLevel && logic<GameLogic_Login>().needRegisterWhenLevelUp()) {
            // The level-up box is closed before registration is called for, so that the two do not
            // compete for the player.
            windows().closeWindow(PWN_LEVELUP_BOX);
            logic<GameLogic_Register>().setOpenRegisterWnd(true);
        }
        break;
    default: break;
    }
}

// Opens the level-up box with the level last announced, so that a jump is covered whole. With 5
// announced and 8 arriving, fromLevel is 5 and levels 6 to 8 count as new. With nothing announced
// yet, or with 8 arriving twice, fromLevel falls back to 7.
void GameLogic_Hero::recvLevelupMsg(const qk::CPlayerLevelUp& notice) {
    const int level = notice.m_currLevel;
    const bool follows = m_announcedLevel > 0 && m_announcedLevel < level;
    // A level from the server may be any number, the lowest too.
    const int levelBefore = level > std::numeric_limits<int>::min() ? level - 1 : level;
    windows().openWindowWith<PWN_LEVELUP_BOX>({.level = level,
                                               .gold = notice.m_awardGold,
                                               .money = notice.m_awardMoney,
                                               .fromLevel = follows ? m_announcedLevel : levelBefore});
    // Raised after the box has been given the old value. Taking the larger of the two keeps a late
    // notice with a lower level from moving the mark back, which would announce levels a second
    // time.
    m_announcedLevel = std::max(m_announcedLevel, level);
}

void GameLogic_Hero::handlePushMessage(const qk::CNotifyPush& notice) {
    ShowTip(notice.m_Tips.view());
}

// While a combat is ready to play, the tip would give its outcome away or cover it, so the awards
// wait for checkShowTwoEggAwardTip. They are copied, since they must outlive the notice, and the
// player's id is noted beside them.
void GameLogic_Hero::recvAddItemTwoEgg(const qk::CTwoEggChipGetPush& notice) {
    if (logic<GameLogic_Combat>().hasReadyCombat()) {
        m_heldAwards.emplace_back(notice.m_Awards.begin(), notice.m_Awards.end());
        m_heldAwardsOf = hero().getUID();
    } else {
        showInTip(notice.m_Awards);
    }
}

// The held awards are taken out before anything is shown, so a second call finds none and shows no
// tip.
void GameLogic_Hero::checkShowTwoEggAwardTip() {
    const auto held = std::exchange(m_heldAwards, {});
    if (!held.empty()) showInTip(held.front());
}
