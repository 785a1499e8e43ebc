#include "gamemain/net/requests_in_flight.h"

#include <algorithm>

namespace {

bool asksFor(const Asked& asked, int64_t subject) {
    return asked.subject == Asked::kAnySubject || subject == Asked::kAnySubject || asked.subject == subject;
}

}  // namespace

RequestsInFlight::Admission RequestsInFlight::admit(qk::MsgId id, const Asked& asked, uint32_t now) const {
    const auto followed = m_rules.find(id);
    if (followed == m_rules.end()) return Admission::Send;
    const AnswerRule& rule = followed->second.rule;
    const Holdings holds = rule.holds | asked.holds;
    if (holds & held()) return Admission::Held;
    if (holds & m_stale & ~rule.refreshes) return Admission::Stale;
    if (mustWait(id, asked, now, m_queue.size())) return Admission::Queue;
    return Admission::Send;
}

bool RequestsInFlight::mayStandTogether(const Followed& followed, const InFlight& standing,
                                        const Asked& asked, uint32_t now) const {
    // An answer that names its subject finds its own request among those for other subjects.
    if (followed.answerNamesSubject && !asksFor(standing.asked, asked.subject)) return true;
    return followed.rule.refresh && standing.asked.asksTheSame(asked) &&
           (asked.atOnce || now - standing.sentAt >= kPresumedLostMs);
}

bool RequestsInFlight::mustWait(qk::MsgId id, const Asked& asked, uint32_t now, size_t before) const {
    const Followed& followed = m_rules.at(id);
    const auto sameQuestion = [&](const Asked& other) {
        return !followed.answerNamesSubject || asksFor(other, asked.subject);
    };
    const bool goesAtOnce = followed.rule.refresh && asked.atOnce;
    for (size_t i = 0; i < before && !goesAtOnce; ++i)
        if (m_queue[i].id == id && sameQuestion(m_queue[i].asked)) return true;
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const InFlight& standing) {
        return standing.id == id && !mayStandTogether(followed, standing, asked, now);
    });
}

bool RequestsInFlight::isWaitedFor(qk::MsgId id, const Asked& asked) const {
    const auto followed = m_rules.find(id);
    if (followed == m_rules.end()) return asked.waitedFor;
    const AnswerRule& rule = followed->second.rule;
    return asked.waitedFor || (rule.holds | asked.holds) != 0 || !rule.refresh;
}

void RequestsInFlight::sent(qk::MsgId id, const Asked& asked, int link, uint32_t now) {
    const auto followed = m_rules.find(id);
    if (followed == m_rules.end()) return;
    m_entries.push_back({.id = id,
                         .asked = asked,
                         .sentAt = now,
                         .holds = followed->second.rule.holds | asked.holds,
                         .link = link});
}

void RequestsInFlight::queue(Queued request) {
    const Followed& followed = m_rules.at(request.id);
    const auto same = [&](const Queued& queued) {
        return queued.id == request.id &&
               (!followed.answerNamesSubject || asksFor(queued.asked, request.asked.subject));
    };
    if (followed.rule.refresh) {
        // A refresh asked again brings what the one queued before would have brought. Where the player waits
        // for it now (a tab that he tapped) and nobody waited for the one queued before, the queued one keeps
        // him waiting from now on, so that his tap shows "One moment..." as it would have alone.
        const auto before = std::find_if(m_queue.begin(), m_queue.end(), [&](const Queued& queued) {
            return same(queued) && queued.asked.asksTheSame(request.asked);
        });
        if (before != m_queue.end()) {
            if (request.asked.waitedFor && !before->asked.waitedFor) {
                before->asked.waitedFor = true;
                before->wantedAt = request.wantedAt;
            }
            return;
        }
    }
    // Otherwise only the latest counts, a refresh asked for another purpose too (the story's steps for the
    // latest pick): those queued before would each go out and bring an answer that is stale by then. A player
    // who waited for one of them waits for the latest.
    if (!followed.rule.each) {
        const auto waited = std::find_if(m_queue.begin(), m_queue.end(), [&](const Queued& queued) {
            return same(queued) && queued.asked.waitedFor;
        });
        if (waited != m_queue.end() && !request.asked.waitedFor) {
            request.asked.waitedFor = true;
            request.wantedAt = waited->wantedAt;
        }
        std::erase_if(m_queue, same);
    }
    m_queue.push_back(std::move(request));
}

std::vector<Queued> RequestsInFlight::takeReady(uint32_t now) {
    std::erase_if(m_queue, [this](const Queued& queued) {
        const Followed& followed = m_rules.at(queued.id);
        return ((followed.rule.holds | queued.asked.holds) & m_stale & ~followed.rule.refreshes) != 0;
    });
    // One that goes out stands once it is sent: it stays in the queue until the end of the pass, so that
    // those behind it that must wait for it still do, and its holdings count as held.
    std::vector<bool> goes(m_queue.size());
    Holdings going = 0;
    for (size_t i = 0; i < m_queue.size(); ++i) {
        const Queued& queued = m_queue[i];
        const Holdings holds = m_rules.at(queued.id).rule.holds | queued.asked.holds;
        goes[i] = !(holds & (held() | going)) && !mustWait(queued.id, queued.asked, now, i);
        if (goes[i]) going |= holds;
    }
    std::vector<Queued> ready;
    std::deque<Queued> waiting;
    for (size_t i = 0; i < m_queue.size(); ++i) {
        if (goes[i])
            ready.push_back(std::move(m_queue[i]));
        else
            waiting.push_back(std::move(m_queue[i]));
    }
    m_queue = std::move(waiting);
    return ready;
}

std::optional<InFlight> RequestsInFlight::answer(qk::MsgId id, std::optional<int64_t> subject) {
    const auto followed = m_rules.find(id);
    if (followed == m_rules.end()) return std::nullopt;
    const AnswerRule& rule = followed->second.rule;
    std::vector<size_t> ofId;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].id == id) ofId.push_back(i);

    const auto unasked = [&] { return rule.pushed ? std::optional(InFlight{.id = id}) : std::nullopt; };
    if (ofId.empty()) return unasked();
    // Without a subject, the oldest is answered: no other that asks something else stands beside it. With
    // one, the latest request that asked for it is.
    size_t taken = 0;
    if (subject) {
        taken = ofId.size();
        while (taken > 0 && !asksFor(m_entries[ofId[taken - 1]].asked, *subject)) --taken;
        if (taken-- == 0) return unasked();
    }

    const InFlight entry = m_entries[ofId[taken]];
    const bool latestCounts = !rule.each && !rule.refresh;
    // Where only the latest counts, an answer while a later request of the id stands or waits is stale, and
    // the earlier requests end with it, since none of them counts any more.
    const bool superseded =
        latestCounts &&
        (taken + 1 < ofId.size() || std::any_of(m_queue.begin(), m_queue.end(), [&](const Queued& q) {
             return q.id == id && (!subject || asksFor(q.asked, *subject));
         }));
    const size_t first = latestCounts ? 0 : taken;
    for (size_t i = taken + 1; i-- > first;)
        m_entries.erase(m_entries.begin() + static_cast<ptrdiff_t>(ofId[i]));
    if (superseded) return std::nullopt;
    m_stale &= ~rule.refreshes;
    // A refresh asked again beside one that is presumed lost: the player has what he waited for, whichever of
    // them the lost one was.
    if (rule.refresh)
        for (InFlight& other : m_entries)
            if (other.id == id && other.asked.asksTheSame(entry.asked)) other.asked.waitedFor = false;
    return entry;
}

std::optional<InFlight> RequestsInFlight::refuse(qk::MsgId id) {
    const auto oldest = std::find_if(m_entries.begin(), m_entries.end(),
                                     [id](const InFlight& entry) { return entry.id == id; });
    if (oldest == m_entries.end()) return std::nullopt;
    const InFlight entry = *oldest;
    m_entries.erase(oldest);
    return entry;
}

void RequestsInFlight::endLink(int link) {
    std::erase_if(m_entries, [&](const InFlight& entry) {
        if (entry.link != link) return false;
        m_stale |= entry.holds;
        return true;
    });
    std::erase_if(m_queue, [&](const Queued& queued) { return queued.link == link; });
}

Holdings RequestsInFlight::held() const {
    Holdings holdings = 0;
    for (const InFlight& entry : m_entries) holdings |= entry.holds;
    return holdings;
}

std::optional<uint32_t> RequestsInFlight::playerWaitsSince() const {
    std::optional<uint32_t> since;
    const auto note = [&](uint32_t at) {
        // On the tick, which may wrap: the one that lies further back.
        if (!since || static_cast<int32_t>(at - *since) < 0) since = at;
    };
    for (const InFlight& entry : m_entries)
        if (entry.holds || entry.asked.waitedFor) note(entry.sentAt);
    // A refresh that waits keeps nobody waiting, unless the player waits for it; an action does, also one of
    // an id that serves both, which holds what it changes.
    for (const Queued& queued : m_queue)
        if (!m_rules.at(queued.id).rule.refresh || queued.asked.holds || queued.asked.waitedFor)
            note(queued.wantedAt);
    return since;
}

bool RequestsInFlight::isWaiting(qk::MsgId id) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [id](const InFlight& entry) { return entry.id == id; });
}

bool RequestsInFlight::isWaiting(qk::MsgId id, int64_t subject) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const InFlight& entry) {
        return entry.id == id && asksFor(entry.asked, subject);
    });
}

bool RequestsInFlight::isAsking(qk::MsgId id, int purpose) const {
    return std::any_of(
               m_entries.begin(), m_entries.end(),
               [&](const InFlight& entry) { return entry.id == id && entry.asked.purpose == purpose; }) ||
           std::any_of(m_queue.begin(), m_queue.end(), [&](const Queued& queued) {
               return queued.id == id && queued.asked.purpose == purpose;
           });
}

bool RequestsInFlight::repurpose(qk::MsgId id, int from, int to) {
    const auto latest = std::find_if(m_entries.rbegin(), m_entries.rend(), [&](const InFlight& entry) {
        return entry.id == id && entry.asked.purpose == from;
    });
    if (latest == m_entries.rend()) return false;
    latest->asked.purpose = to;
    return true;
}
