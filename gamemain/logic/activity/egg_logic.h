#pragma once

#include <array>
#include <cstdint>

#include "gamemain/logic/game_logic.h"
#include "gamemain/shared/award_item.h"

namespace qk {
struct CAnsEggExchange;
struct CAnsEggGetCurHaveList;
}  // namespace qk

enum EggList : int16_t { EGG_LIST_CHRISTMAS = 1, EGG_LIST_NEW_YEAR = 2 };

struct EggActiveInfo {
    static constexpr int kKinds = 12;
    /// How many the player has of each kind.
    using Eggs = std::array<AwardItem, kKinds>;

    const Eggs& eggsOf(EggList list) const {
        return list == EGG_LIST_CHRISTMAS ? christmasEggs : newYearEggs;
    }
    /// A set is one egg of each kind.
    int completeSets(EggList list) const;

    int32_t begin = 0;  ///< yyyymmdd
    int32_t end = 0;
    Eggs christmasEggs{};
    Eggs newYearEggs{};
};

/// The festival at which complete sets of eggs, of two lists, are turned in for awards.
class GameLogic_ActiveEgg : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_ACTIVE_EGG;

    GameLogic_ActiveEgg();
    void onEnterGameScene() override;

    /// `playerWaits`: a tab that he chose shows nothing before the answer.
    bool sendGetEggListReq(int16_t list, bool playerWaits = false);
    bool sendGetExchangeReq(int16_t list, int32_t count);

    const EggActiveInfo& getActiveInfo() const { return mEggInfo; }
    /// Whether an exchange has made the counts stale, and nobody has asked for new ones yet.
    bool getUpgrate() const { return mJustExchanged; }

private:
    void recvGetEggListAns(const qk::CAnsEggGetCurHaveList& answer);
    void recvEggExchangeAns(const qk::CAnsEggExchange& answer);

    bool mJustExchanged = false;
    EggActiveInfo mEggInfo;
};
