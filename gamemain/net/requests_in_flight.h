#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "netpackets/message_ids.h"

/// The player's holdings that a request names or changes, as flags. Two requests that share one never stand
/// together: the second would name bag positions or a choice that the first's answer changes.
using Holdings = uint32_t;
namespace holding {
constexpr Holdings kCards = 1 << 0;
constexpr Holdings kEquipment = 1 << 1;
constexpr Holdings kItems = 1 << 2;
constexpr Holdings kBooks = 1 << 3;
constexpr Holdings kSouls = 1 << 4;
constexpr Holdings kMoney = 1 << 5;
/// One fight at a time: its answer moves the stage, unit or target that the next one would name.
constexpr Holdings kFight = 1 << 6;
constexpr Holdings kAll = (1 << 7) - 1;
/// Whatever an award list may bring. A fight holds `kAll`: it brings awards and moves what the next names.
constexpr Holdings kAwards = kAll & ~kFight;
}  // namespace holding

/// How the requests of one id are followed until their answer.
struct AnswerRule {
    /// What the request names or changes. While it stands, no other request on the same holdings goes out,
    /// and the busy overlay stands with it.
    Holdings holds = 0;
    /// What its answer brings afresh from the server, so that they are no longer stale.
    Holdings refreshes = 0;
    /// A refresh: while one stands for the same subject (or for any, where requests name none), the same
    /// request is not sent again.
    bool single = false;
    /// Every answer counts, for requests sent several at a time on purpose. Otherwise only the latest
    /// request of the id does, and an answer to an earlier one is stale.
    bool each = false;
    /// How long its answer may take before the request is given up; 0 for
    /// `RequestsInFlight::kAnswerTimeoutMs`.
    uint32_t answerWithinMs = 0;
    /// The server also sends it unasked: an answer that no request waits for is taken as a notice.
    bool pushed = false;
};

/// What a request was sent for. The handler of its answer reads it back from `PacketDispatcher::answered`,
/// so that it shows what was asked, not what is selected by then.
struct Asked {
    static constexpr int64_t kAnySubject = INT64_MIN;
    /// What the answer names (a fragment, a player, a unit...): an answer for another one is dropped.
    int64_t subject = kAnySubject;
    /// Which of its callers' purposes the answer serves, where one request has several.
    int purpose = 0;
    /// What this request holds besides what its id's rule holds, where one id serves a refresh and a change.
    Holdings holds = 0;
};

/// One request that waits for its answer.
struct InFlight {
    qk::MsgId id{};
    Asked asked;
    uint32_t sentAt = 0;  ///< on the tick
    Holdings holds = 0;   ///< its rule's and its own
};

/// The requests on the game connection that wait for their answers, for the ids that have a rule. Requests
/// and their answers share an id, and a refusal names the refused request's id. Main thread only.
class RequestsInFlight {
public:
    /// An answer that has not come by then will not: the request is given up.
    static constexpr uint32_t kAnswerTimeoutMs = 10'000;

    enum class Admission {
        Send,
        Held,    ///< a request on the same holdings stands
        Stale,   ///< the holdings must first be taken again from the server
        Asking,  ///< a single request of this id, for this subject, stands already
    };

    void follow(qk::MsgId id, AnswerRule rule) { m_rules[id] = rule; }
    bool follows(qk::MsgId id) const { return m_rules.contains(id); }

    /// Whether a request of that id, sent for that, may go out now.
    Admission admit(qk::MsgId id, const Asked& asked = {}) const;
    /// Notes a request that went out.
    void sent(qk::MsgId id, Asked asked, uint32_t now);

    /// Ends the request that an answer answers and gives it back, or gives nothing when the answer changes
    /// nothing: none was in flight (a repeat, or the answer to one given up), a later request of the id made
    /// it stale, or it names another subject. `subject` is what the answer names, if its id has a subject. Of
    /// an id that is also pushed, an answer that no request waits for is a notice: it ends an empty request.
    std::optional<InFlight> answer(qk::MsgId id, std::optional<int64_t> subject);
    /// Ends the oldest request of that id, which the server refused.
    std::optional<InFlight> refuse(qk::MsgId id);
    /// Gives up the requests that have waited too long; their holdings become stale.
    void expire(uint32_t now);
    /// The link was lost: no answer will come, and the server may have done what they asked or not.
    void giveUpAll();

    /// The holdings that standing requests hold.
    Holdings held() const;
    bool isBusy() const { return held() != 0; }
    Holdings stale() const { return m_stale; }
    bool isWaiting(qk::MsgId id) const;
    /// Whether a request of that id stands that was sent for that subject, or for any.
    bool isWaiting(qk::MsgId id, int64_t subject) const;
    /// Whether a request of that id stands that was sent for that purpose.
    bool isAsking(qk::MsgId id, int purpose) const;
    /// Lets the latest standing request of that id that was sent for one purpose serve another, where its
    /// answer serves both; false when none stands.
    bool repurpose(qk::MsgId id, int from, int to);

private:
    std::map<qk::MsgId, AnswerRule> m_rules;
    std::deque<InFlight> m_entries;  ///< oldest first
    Holdings m_stale = 0;
};
