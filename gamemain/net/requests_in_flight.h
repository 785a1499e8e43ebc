#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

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
    /// A refresh: the request changes nothing on the server, so every answer to it is the server's word on
    /// what it asks. One wanted while the same one stands goes out after that one's answer, since a change
    /// may have made it wanted after the standing one was asked; or beside it, once that one has waited
    /// `RequestsInFlight::kPresumedLostMs`.
    bool refresh = false;
    /// Every request counts, in the order asked: one wanted while another of the id stands goes out after the
    /// other's answer. Otherwise only the latest wanted counts, and the answers to earlier ones are stale.
    bool each = false;
    /// The server also sends it unasked: an answer that no request waits for is taken as a notice.
    bool pushed = false;
};

/// What a request was sent for. The handler of its answer reads it back from `PacketDispatcher::answered`,
/// so that it shows what was asked, not what is selected by then.
struct Asked {
    static constexpr int64_t kAnySubject = INT64_MIN;
    /// What it asks about (a fragment, a player, a unit...). Where the answer names it too, an answer for
    /// another subject is dropped, and requests for different subjects stand together.
    int64_t subject = kAnySubject;
    /// Which of its callers' purposes the answer serves, where one request has several.
    int purpose = 0;
    /// What this request holds besides what its id's rule holds, where one id serves a refresh and a change.
    Holdings holds = 0;
    /// Where the player was when he asked, as the window layer marked it: an answer opens a screen only while
    /// he is still there. 0 for anywhere.
    uint32_t whereabouts = 0;
    /// For a refresh that a screen asks for as it opens, because it lacks what it shows: it goes out at once,
    /// beside the same one if that stands, since asking twice costs the server nothing.
    bool atOnce = false;
    /// The player waits for its answer, though it holds nothing, because his tap shows nothing before it (a
    /// page or list that the answer opens): the busy overlay stands for it, with its way out.
    bool waitedFor = false;
    /// Its answer serves only the place where the player asked, as a suggestion for a field does: once he has
    /// left it, one that still waits in the queue does not go out.
    bool onlyWhereAsked = false;

    /// Two requests of one id that ask the same are interchangeable: either answer serves either.
    bool asksTheSame(const Asked& other) const {
        return subject == other.subject && purpose == other.purpose && holds == other.holds;
    }
};

/// One request that waits for its answer.
struct InFlight {
    qk::MsgId id{};
    Asked asked;
    uint32_t sentAt = 0;  ///< on the tick
    Holdings holds = 0;   ///< its rule's and its own
    int link = -1;        ///< the connection that it went out on
};

/// A request that waits for another of its id to be answered before it goes out, as its frame.
struct Queued {
    qk::MsgId id{};
    Asked asked;
    std::vector<uint8_t> frame;
    uint32_t wantedAt = 0;  ///< on the tick
    int link = -1;          ///< the connection that it was wanted on
};

/// The requests on the game connection that wait for their answers, for the ids that have a rule. Requests
/// and their answers share an id, and a refusal names the refused request's id. Main thread only.
///
/// A request stands until its answer, its refusal or the end of its link: on a live link the server answers,
/// however late, so nothing is given up while the link lives. An answer that names nothing is taken for the
/// oldest request of its id; so that it is never taken for another, a request of such an id goes out only
/// when no other of its id stands that asks something else, and waits in the queue meanwhile.
class RequestsInFlight {
public:
    /// A refresh unanswered for this long no longer keeps the same refresh back: it goes out beside it, and
    /// whichever answer comes serves both.
    static constexpr uint32_t kPresumedLostMs = 10'000;

    enum class Admission {
        Send,
        Queue,  ///< it goes out once the requests of its id that stand before it are answered
        Held,   ///< a request on the same holdings stands
        Stale,  ///< the holdings must first be taken again from the server
    };

    /// `answerNamesSubject`: the answer has a field that the server is known to fill with the subject.
    void follow(qk::MsgId id, AnswerRule rule, bool answerNamesSubject = false) {
        m_rules[id] = {rule, answerNamesSubject};
    }
    bool follows(qk::MsgId id) const { return m_rules.contains(id); }
    /// Whether the player waits for such a request once it goes out: it holds, is waited for, or is an
    /// action.
    bool isWaitedFor(qk::MsgId id, const Asked& asked) const;

    /// Whether a request of that id, sent for that, may go out now.
    Admission admit(qk::MsgId id, const Asked& asked, uint32_t now) const;
    /// Notes a request that went out on `link`.
    void sent(qk::MsgId id, const Asked& asked, int link, uint32_t now);
    /// Keeps a request that must wait, as far as its rule wants it: a refresh once, the latest of an id whose
    /// latest counts in place of the one queued before, and every one where each counts. A refresh that the
    /// player waits for keeps him waiting also where the same one queued before stands in for it.
    void queue(Queued request);
    /// Takes from the queue, in the order wanted, the requests that may go out now. Those whose holdings
    /// went stale meanwhile are dropped: they named what the reload may change.
    std::vector<Queued> takeReady(uint32_t now);

    /// Ends the request that an answer answers and gives it back, or gives nothing when the answer changes
    /// nothing: none was in flight (a repeat), a later request of the id made it stale, or it names another
    /// subject. `subject` is what the answer names, if its id has a subject. Of an id that is also pushed, an
    /// answer that no request waits for is a notice: it ends an empty request.
    std::optional<InFlight> answer(qk::MsgId id, std::optional<int64_t> subject);
    /// Ends the oldest request of that id, which the server refused.
    std::optional<InFlight> refuse(qk::MsgId id);
    /// The link ended: no answer will come to what went out on it, and the server may have done it or not,
    /// so its holdings become stale. What waited to go out is dropped too.
    void endLink(int link);

    /// The holdings that standing requests hold.
    Holdings held() const;
    /// Whether the player waits: a request on his holdings or one that he waits for stands, or one that he
    /// asked waits in the queue.
    bool isBusy() const { return playerWaitsSince().has_value(); }
    /// Since when the player has waited, on the tick.
    std::optional<uint32_t> playerWaitsSince() const;
    Holdings stale() const { return m_stale; }
    bool isWaiting(qk::MsgId id) const;
    /// Whether a request of that id stands that was sent for that subject, or for any.
    bool isWaiting(qk::MsgId id, int64_t subject) const;
    /// Whether a request of that id stands or waits in the queue that was sent for that purpose.
    bool isAsking(qk::MsgId id, int purpose) const;
    /// Lets the latest standing request of that id that was sent for one purpose serve another, where its
    /// answer serves both; false when none stands.
    bool repurpose(qk::MsgId id, int from, int to);

private:
    struct Followed {
        AnswerRule rule;
        bool answerNamesSubject = false;
    };
    /// Whether a request of that id must wait for one that stands or is queued before it. `before` limits
    /// the queue to the entries ahead of one in it.
    bool mustWait(qk::MsgId id, const Asked& asked, uint32_t now, size_t before) const;
    bool mayStandTogether(const Followed& followed, const InFlight& standing, const Asked& asked,
                          uint32_t now) const;

    std::map<qk::MsgId, Followed> m_rules;
    std::deque<InFlight> m_entries;  ///< oldest first
    std::deque<Queued> m_queue;      ///< in the order wanted
    Holdings m_stale = 0;
};
