#pragma once

#include <map>
#include <optional>

#include "gamemain/logic/game_logic.h"
#include "gamemain/logic/hero/stored_item.h"

namespace qk {
struct CAnsHeroInnerPass;
struct CAnsUpHeroInner;
}  // namespace qk

// The answers about internal force carry only the new card, so both modules work out before they send what
// the growth result is to show as before and after.

/// A card's base values with what a level of internal force adds.
struct ForceValues {
    int life = 0;
    int attack = 0;
    int defence = 0;

    bool operator==(const ForceValues&) const = default;
};

/// The latest cultivation of one card.
struct UpgrateData {
    int lineupIndex = 0;
    int combatId = 0;  ///< 0: there was no combat.
    /// Empty until an answer about this card has come, as a request only works out the values. 0: it failed.
    std::optional<int> upResult;
    ForceValues before;
    ForceValues after;
};

/// Cultivates the internal force of a card in the formation, which may take a break-through combat.
class GameLogic_LieliXiuLian : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_LIELI_XIULIAN;

    GameLogic_LieliXiuLian();
    void onEnterGameScene() override;

    /// `slot` counts from 0.
    bool sendUpgrageReq(int slot);
    /// All zero, and without a result, for a card that was never cultivated.
    UpgrateData getUpgrateDataByID(int cardId) const;
    /// The id of the card that last fought to break through.
    int getLastBreakIndex() const { return m_lastBreakCard; }
    /// False from an answer without a combat until the screen has shown its outcome.
    bool getUpgrateStatus() const { return m_upgrateStatus; }
    void setUpgrateStatus(bool shown) { m_upgrateStatus = shown; }

private:
    void CalWuJianData(int slot);
    void recvUpgrageAns(const qk::CAnsUpHeroInner& answer);

    std::map<int, UpgrateData> m_dataOfCard;
    int m_lastBreakCard = 0;
    bool m_upgrateStatus = true;
};

/// Passes the internal force of one card to another.
class GameLogic_LieliInherit : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_LIELI_INHERIT;

    GameLogic_LieliInherit();
    void onEnterGameScene() override;

    /// The indexes count from 1, in the formation or the card bag. A mode above 0 pays with gold.
    bool sendLieLiInheritReq(int srcIndex, bool srcInLineup, int destIndex, bool destInLineup, int mode);

    // The receiving card of the latest request; all zero when a card or a level was unknown.
    ForceValues valuesBefore() const { return {m_PreLife, m_PreAttack, m_PreDefense}; }
    ForceValues valuesAfter() const { return {m_BackLife, m_BackAttack, m_BackDefense}; }

private:
    void CalWuJianData(const ItemObject* source, const ItemObject* target, bool withGold);
    void recvLieLiInheritAns(const qk::CAnsHeroInnerPass& answer);

    int m_PreLife = 0;
    int m_PreAttack = 0;
    int m_PreDefense = 0;
    int m_BackLife = 0;
    int m_BackAttack = 0;
    int m_BackDefense = 0;
};

/// The card that is to give its force; without one, the screen chooses.
template <>
struct WindowRecord<PWN_LEILI_INHERIT> : RecordIs<std::optional<StoredItem>> {};
