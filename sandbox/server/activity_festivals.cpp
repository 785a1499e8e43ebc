// The festivals: scratch cards, the eggs and lamps, and the days of extra experience.

#include <algorithm>
#include <optional>

#include "gamemain/logic/activity/activity_records.h"
#include "netpackets/messages/egg.h"
#include "netpackets/messages/lottery.h"
#include "netpackets/messages/player_status.h"
#include "sandbox/server/activity.h"

namespace sandbox {
namespace {

/// Every other card wins, starting with the first. A card is dealt, and paid for, at its first scratch.
class ScratchCards : public Feature {
public:
    explicit ScratchCards(GameServer& owner) : Feature(owner) {
        handle(&ScratchCards::describe, &ScratchCards::scratch);
        keep("scratchCards.cells", m_cells);
        keep("scratchCards.winner", m_winner);
        keep("scratchCards.finished", m_finished);
        feature<ActivityBar>().add(ACTIVE_ID_GUAGUALE, [this] { return freeLeft(); });
    }

private:
    static constexpr const char* kPrizes = "sandbox/scratch.csv";
    static constexpr size_t kCells = 9;
    static constexpr int kFreeCards = 2;
    static constexpr int kPrice = 20;

    // Only finished cards count, so the card in play does not lower this number until its last
    // cell is scratched.
    int freeLeft() const { return std::max(kFreeCards - m_finished, 0); }

    // Expects m_cells to be empty, as it appends. It runs at the first scratch of a card, and the
    // price is due once two cards are finished.
    void deal() {
        if (freeLeft() == 0) player().spend(award::gold(kPrice));
        const std::vector<Row>& heroes = content().rows(kPrizes);
        // i / 2 gives the rows 0, 0, 1, 1, 2, 2, 3, 3, 4, so the prize table needs at least five
        // rows; at() throws if it has fewer.
        for (size_t i = 0; i < kCells; ++i) m_cells.push_back({.m_NpcID = heroes.at(i / 2).id()});
        // Four pairs and a single; a winning card has a third of one pair in place of the single.
        m_winner = m_finished % 2 == 0 ? heroes[random().between(0, 3)].id() : 0;
        // The single is at the back only until the shuffle, so the replacement has to come first.
        if (m_winner != 0) m_cells.back().m_NpcID = m_winner;
        // A Fisher-Yates shuffle: from the last cell down, each one changes places with a cell at
        // or below it, itself included.
        for (int i = kCells - 1; i > 0; --i) std::swap(m_cells[i], m_cells[random().between(0, i)]);
    }

    qk::CAnsScratchGetInfo describe(const qk::CReqScratchGetInfo&) const {
        qk::CAnsScratchGetInfo answer;
        // An unscratched cell is sent as a blank one, so the client does not learn what lies under
        // it.
        for (const qk::CScratchCrad& cell : m_cells)
            answer.m_CurInfo.AddOneItem(cell.m_Scratched ? cell : qk::CScratchCrad());
        answer.m_LastFreeTimes = freeLeft();
        return answer;
    }

    qk::CAnsScratchGetCardInfo scratch(const qk::CReqScratchGetCardInfo& request) {
        if (m_cells.empty()) deal();
        qk::CAnsScratchGetCardInfo answer;
        for (const uint8_t position : request.m_Positions) {
            // The client counts positions from 1.
            qk::CScratchCrad& cell = entryAt(m_cells, position - 1);
            cell.m_Scratched = 1;
            answer.m_CardInfo.AddOneItem({.m_Pos = position, .m_HeroID = cell.m_NpcID});
        }
        // The prize is paid only when all nine cells are open, whichever cells made the winning
        // three. Clearing the cells then makes the next scratch deal a new card, and the higher
        // m_finished decides whether that one wins and whether it is free.
        if (std::ranges::all_of(m_cells, &qk::CScratchCrad::m_Scratched)) {
            if (m_winner != 0)
                answer.m_Awards = {
                    player().gain(award::gold(content().row(kPrizes, m_winner).number("gold")))};
            m_cells.clear();
            ++m_finished;
        }
        return answer;
    }

    std::vector<qk::CScratchCrad> m_cells;
    // The prize row's id for the card in play, or 0 for a card that wins nothing.
    int m_winner = 0;
    int m_finished = 0;
};

/// The eggs (list 1) and the lamps (list 2) are items of the bag.
class Eggs : public Feature {
public:
    explicit Eggs(GameServer& owner) : Feature(owner) {
        handle(&Eggs::list, &Eggs::exchange);
        // Each complete set counts as 1, so the badge shows 0, 1 or 2.
        feature<ActivityBar>().add(ACTIVE_ID_EGG, [this] { return hasSet(1) + hasSet(2); });
    }

private:
    static constexpr int kKinds = 12;
    static constexpr int kDaysEitherSide = 7;

    // The two lists lie one after the other in the item ids: list 1 takes the offsets 0 to 11 and
    // list 2 takes 12 to 23. Slot 3 of list 2 is thus the first egg's id + 15. Any other list is
    // refused, which also guards list() and exchange().
    static int itemOf(int list, int slot) {
        require(list == 1 || list == 2);
        return item::kFirstChristmasEgg + (list - 1) * kKinds + slot;
    }

    bool hasSet(int list) const {
        for (int slot = 0; slot < kKinds; ++slot) {
            if (player().count(itemOf(list, slot)) == 0) return false;
        }
        return true;
    }

    qk::CAnsEggGetCurHaveList list(const qk::CReqEggGetCurHaveList& request) const {
        qk::CAnsEggGetCurHaveList answer;
        for (int slot = 0; slot < kKinds; ++slot) {
            const int id = itemOf(request.m_ListType, slot);
            answer.m_curCond.AddOneItem({.m_Award = award::goods(id), .m_CurCount = player().count(id)});
        }
        // Both ends are counted from today, so the period moves along with the days.
        answer.m_Begin = ActivityBar::date(-kDaysEitherSide);
        answer.m_End = ActivityBar::date(kDaysEitherSide);
        return answer;
    }

    qk::CAnsEggExchange exchange(const qk::CReqEggExchange& request) {
        // Held in 64 bits so that the multiplication by 60 below is done in 64 bits too.
        const int64_t sets = request.m_Count;
        require(sets > 0);
        // One set is one item of each of the twelve kinds. Three sets cost three of each and bring
        // 180 gold and three pills.
        for (int slot = 0; slot < kKinds; ++slot)
            player().spend(award::goods(itemOf(request.m_ListType, slot), sets));
        return {.m_Awards = {player().gain(award::gold(60 * sets)),
                             player().gain(award::goods(item::kGreatPill, sets))}};
    }
};

/// The veteran gets extra experience for each new scenario, and more for each new chapter.
class Festival : public Feature {
public:
    explicit Festival(GameServer& owner) : Feature(owner) {
        feature<ActivityBar>().add(kBarId);
        keep("festival.takesPart", m_takesPart);
        keep("festival.seen", m_seen);
    }

    void makeVeteran() override { m_takesPart = true; }
    // Takes the player's present place as the starting point, so only progress made after entering
    // is rewarded. For a player who does not take part, m_seen is left as it is.
    void onEnterGame() override {
        if (m_takesPart) m_seen = place();
    }

    void tick() override {
        // Pairs compare by chapter first and by scenario second, so scenario 1 of chapter 4 lies
        // beyond scenario 9 of chapter 3.
        if (!m_seen || place() <= *m_seen) return;
        // This needs the old m_seen, so it comes before the update. Going from chapter 3, scenario
        // 4 to scenario 5 gives 11; going on to chapter 4 gives 100, not both. Several scenarios
        // passed between two ticks bring one bonus.
        const int bonus = place().first > m_seen->first ? kChapterBonus : kScenarioBonus;
        m_seen = place();
        player().gain(award::experience(bonus));
        push(qk::CExtraExpGetPush{.m_Param = bonus, .m_Exp = bonus});
    }

private:
    static constexpr int kBarId = 12;
    static constexpr int kScenarioBonus = 11;
    static constexpr int kChapterBonus = 100;

    std::pair<int, int> place() const { return {player().story.chapter, player().story.scenario}; }

    bool m_takesPart = false;
    // Empty until a player who takes part enters the game; tick() does nothing until then.
    std::optional<std::pair<int, int>> m_seen;
};

const Enrol<ScratchCards> kScratchCards;
const Enrol<Eggs> kEggs;
const Enrol<Festival> kFestival;

}  // namespace
}  // namespace sandbox
