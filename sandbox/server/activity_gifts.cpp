// What is simply given: free chests, the meal, awards for login days and levels, tasks and gift codes.

#include <algorithm>
#include <map>
#include <set>

#include "gamemain/logic/activity/activity_records.h"
#include "netpackets/messages/activity.h"
#include "sandbox/server/activity.h"

namespace sandbox {
namespace {

constexpr int kSecondsPerHour = 60 * 60;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
// A task's status, as far as its award goes.
constexpr int kClaimable = 2;
// Given by statusOf() to a claimed task, whatever status its row holds.
constexpr int kClaimed = 3;

// Reads `gifts` as pairs of item id and count: 3002, 1, 3006, 2 is one of the first item and two
// of the second. A last number without a partner is ignored, and an empty list gives no gifts;
// comparing i + 1 avoids the wrap of size() - 1 at zero.
Awards giftsOf(const Row& row) {
    const std::vector<int> numbers = row.numbers("gifts");
    Awards gifts;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        gifts.push_back(award::goods(numbers[i], numbers[i + 1]));
    return gifts;
}

class FreeChests : public Feature {
public:
    explicit FreeChests(GameServer& owner) : Feature(owner) {
        handle(&FreeChests::describe, &FreeChests::open);
        keep("freeChests.readyAt", m_readyAt);
        keep("freeChests.left", m_left);
        // Each chest that is ready counts as 1, so the badge runs from 0 to 3.
        feature<ActivityBar>().add(kBarId, [this] { return isReady(kCB) + isReady(kSB) + isReady(kGB); });
    }

private:
    static constexpr int kBarId = 11;
    enum Type { kCB = 1, kSB = 2, kGB = 3 };

    // The lookup adds a missing type with time 0, so a chest not yet opened is ready at once. That
    // insertion is also why this method and its callers are not const.
    int waitFor(int type) { return std::max(m_readyAt[type] - now(), 0); }
    // Only kCB is limited in number as well as by time; the other two come back whenever their
    // wait is over.
    bool isReady(int type) { return waitFor(type) == 0 && (type != kCB || m_left > 0); }

    qk::CAnsGetFreeBStatus describe(const qk::CReqGetFreeBStatus&) {
        return {.m_CBCDTime = waitFor(kCB),
                .m_CBLastTimes = m_left,
                .m_SBCDTime = waitFor(kSB),
                .m_GBCDTime = waitFor(kGB)};
    }

    qk::CAnsGetFreeBox open(const qk::CReqGetFreeBox& request) {
        const Row& chest = content().row("sandbox/free_chests.csv", request.m_BoxType);
        // The ids of the chest table are the values of Type, so the row's id can be used for both
        // the check and the wait.
        require(isReady(chest.id()), kNotYet);
        qk::CAnsGetFreeBox answer;
        answer.m_Awards.assign(player().gain(giftsOf(chest)));
        answer.m_CDTime = chest.number("seconds");
        // The wait starts at the opening. A chest of 600 seconds opened at 1000 is ready at 1600,
        // and at 1400 waitFor() gives 200.
        m_readyAt[chest.id()] = now() + answer.m_CDTime;
        if (chest.id() == kCB) --m_left;
        return answer;
    }

    std::map<int, int> m_readyAt;
    int m_left = 2;
};

/// The first meal is ready at once, and each further one six hours after the last.
class Meal : public Feature {
public:
    explicit Meal(GameServer& owner) : Feature(owner) {
        handle(&Meal::describe, &Meal::eat);
        keep("meal.servedAt", m_servedAt);
        // The badge is 1 while a meal is ready. The second function makes the client ask again
        // when the next one is due.
        feature<ActivityBar>().add(
            ACTIVE_ID_JIAOHUAJI, [this] { return wait() == 0; }, [this] { return wait(); });
    }

private:
    int wait() const { return std::max(m_servedAt - now(), 0); }

    qk::CAnsGetChikenStatus describe(const qk::CReqGetChickenStatus&) const {
        // The end is always an hour after the start shown, and while a meal stands ready it moves
        // on with the clock; eat() sets no such limit. A wait above 0 means that a meal was eaten,
        // as only eat() sets the time.
        return {.m_ToStartTime = wait(), .m_ToEndTime = wait() + kSecondsPerHour, .m_HadGet = wait() > 0};
    }

    qk::CAnsGetChickenAward eat(const qk::CReqGetChickenAward&) {
        require(wait() == 0, kNotYet);
        // Counted from the moment of eating, so a late meal delays the next one.
        m_servedAt = now() + 6 * kSecondsPerHour;
        return {.m_Awards = {player().gain(award::health(50)), player().gain(award::stamina(2))}};
    }

    int m_servedAt = 0;
};

/// A table whose ids are numbers to be reached, and which of its rows have been claimed.
class Milestones : public Feature {
protected:
    Milestones(GameServer& owner, const char* table, ActiveId barId, const char* name)
        : Feature(owner), m_table(table), m_name(name) {
        // The claimed rows, by their table.
        keep(table, m_claimed);
        // The function is only stored here. reached() is pure virtual and must not be called
        // before the derived object is built.
        feature<ActivityBar>().add(barId, [this] { return claimable(); });
    }

    // The highest row id that is open by now. Every unclaimed row up to it can be claimed, in any
    // order.
    virtual int reached() const = 0;

    int claimable() const {
        return static_cast<int>(std::ranges::count_if(content().rows(m_table), [this](const Row& row) {
            return row.id() <= reached() && !m_claimed.contains(row.id());
        }));
    }

    /// The claims that its screen offers.
    void note(Records& records) const override { records[m_name] = claimable(); }

    // The messages name their number differently, so the caller passes a pointer to the member
    // that takes the row's id. `Award` is a name they share.
    template <class Item, int N>
    void listRows(qk::CArray<Item, N>& items, int32_t Item::*number) const {
        for (const Row& row : content().rows(m_table)) {
            Item item;
            item.*number = row.id();
            item.Award.assign(giftsOf(row));
            items.AddOneItem(item);
        }
    }

    // Checks, pays and records one row. The callers send m_claimed back to the client, so they
    // must call this before copying the set.
    Awards claim(int number) {
        require(number <= reached(), kNotYet);
        require(!m_claimed.contains(number), kAlreadyTaken);
        Awards gifts = player().gain(giftsOf(content().row(m_table, number)));
        m_claimed.insert(number);
        return gifts;
    }

    std::set<int> m_claimed;

private:
    // Bare pointers, not copies: a derived class must pass strings that outlive the object, as
    // string literals do.
    const char* m_table;
    const char* m_name;
};

/// Every day since the server's start counts.
class LoginDays : public Milestones {
public:
    explicit LoginDays(GameServer& owner)
        : Milestones(owner, "sandbox/login_days.csv", ACTIVE_ID_LOGIN_DAY_AWARD, "login day claims") {
        handle(&LoginDays::describe, &LoginDays::apply);
        keep("loginDays.start", m_start);
    }

    // Puts the start two days back, which makes today the third day, and marks the first day's
    // gift as taken. The gifts of days 2 and 3 are then open.
    void makeVeteran() override {
        m_start = now() - 2 * kSecondsPerDay;
        m_claimed = {1};
    }

private:
    // The day of the start is day 1, and the number grows after each full 24 hours from m_start,
    // not at midnight. After 50 hours it is 1 + 2 = 3.
    int reached() const override { return 1 + (now() - m_start) / kSecondsPerDay; }

    qk::CAnsLoginDayAwardInfo describe(const qk::CReqLoginDayAwardInfo&) const {
        qk::CAnsLoginDayAwardInfo answer;
        answer.m_LoginDayTotal = reached();
        answer.m_ApplyDayMap.assign(m_claimed);
        listRows(answer.m_CfgAward, &qk::MsgLoginDayAwardItem::DayCount);
        return answer;
    }

    qk::CAnsLoginDayAwardApply apply(const qk::CReqLoginDayAwardApply& request) {
        qk::CAnsLoginDayAwardApply answer;
        answer.m_Award.assign(claim(request.m_ApplyDay));
        answer.m_ApplyDayMap.assign(m_claimed);
        return answer;
    }

    int m_start = now();
};

// The row ids are player levels, so a player who gains several levels at once can have several
// gifts waiting.
class LevelGifts : public Milestones {
public:
    explicit LevelGifts(GameServer& owner)
        : Milestones(owner, "sandbox/level_gifts.csv", ACTIVE_ID_LEVEL_AWARD, "level award claims") {
        handle(&LevelGifts::describe, &LevelGifts::apply);
    }

    // The gift of level 5 counts as already taken.
    void makeVeteran() override { m_claimed = {5}; }

private:
    int reached() const override { return player().level; }

    qk::CAnsLevelAwardInfo describe(const qk::CReqLevelAwardInfo&) const {
        qk::CAnsLevelAwardInfo answer;
        answer.m_ApplyLevMap.assign(m_claimed);
        listRows(answer.m_CfgAward, &qk::MsgLevelAwardItem::Level);
        return answer;
    }

    qk::CAnsLevelAwardApply apply(const qk::CReqLevelAwardApply& request) {
        qk::CAnsLevelAwardApply answer;
        answer.m_Award.assign(claim(request.m_ApplyLevel));
        answer.m_ApplyLevMap.assign(m_claimed);
        return answer;
    }
};

/// The tasks stand as the pack has them, until one is claimed.
class Tasks : public Feature {
public:
    explicit Tasks(GameServer& owner) : Feature(owner) {
        handle(&Tasks::list, &Tasks::claim);
        keep("tasks.claimed", m_claimed);
    }

private:
    static constexpr const char* kTable = "sandbox/tasks.csv";
    static constexpr int kPrize = 100;

    // Progress is not tracked: the status comes from the table, and only a claim overrides it.
    int statusOf(const Row& task) const {
        return m_claimed.contains(task.id()) ? kClaimed : task.number("status");
    }

    qk::CAnsGetActiveInfo list(const qk::CReqGetActiveInfo&) const {
        qk::CAnsGetActiveInfo answer;
        for (const Row& task : content().rows(kTable)) {
            answer.m_Active.AddOneItem({.m_ActiveType = task.number("type"),
                                        .m_ActiveID = task.id(),
                                        .m_Title = task.text("title"),
                                        .m_ActiveStatus = statusOf(task),
                                        .m_ToEndTime = task.number("seconds"),
                                        .m_Target = task.number("target"),
                                        .m_HaveDone = task.number("done"),
                                        .m_Introduce = task.text("text"),
                                        .m_Award = kPrize});
        }
        return answer;
    }

    qk::CAnsGetActiveAward claim(const qk::CReqGetActiveAward& request) {
        const Row& task = content().row(kTable, request.m_ActiveID);
        require(request.m_Type == task.number("type"));
        // A claimed task has status 3, so this check turns down a second claim as well.
        require(statusOf(task) == kClaimable, kNotYet);
        // Recorded before the answer is built, so that statusOf() below already reports kClaimed.
        m_claimed.insert(task.id());
        return {.m_Awards = {player().gain(award::health(20)), player().gain(award::stamina(1))},
                .m_Status = statusOf(task),
                .m_ActiveID = task.id()};
    }

    std::set<int> m_claimed;
};

class GiftCodes : public Feature {
public:
    explicit GiftCodes(GameServer& owner) : Feature(owner) {
        handle(&GiftCodes::redeem);
        keep("giftCodes.used", m_used);
    }

private:
    static constexpr int kUnknownCode = 2132;
    static constexpr int kUsedCode = 2133;

    // Searches the table row by row for the code. A code counts as used by the id of its row, and
    // it is marked only after the gifts are given.
    qk::CAnsActivationCodeExchange redeem(const qk::CReqActivationCodeExchange& request) {
        for (const Row& gift : content().rows("sandbox/gift_codes.csv")) {
            if (request.m_Code.view() != gift.text("code")) continue;
            require(!m_used.contains(gift.id()), kUsedCode);
            qk::CAnsActivationCodeExchange answer;
            answer.m_Awards.assign(player().gain(giftsOf(gift)));
            m_used.insert(gift.id());
            return answer;
        }
        // Reached only when no row has the code. It ends the request, which is why no return
        // follows.
        refuse(kUnknownCode);
    }

    std::set<int> m_used;
};

const Enrol<FreeChests> kFreeChests;
const Enrol<Meal> kMeal;
const Enrol<LoginDays> kLoginDays;
const Enrol<LevelGifts> kLevelGifts;
const Enrol<Tasks> kTasks;
const Enrol<GiftCodes> kGiftCodes;

}  // namespace
}  // namespace sandbox
