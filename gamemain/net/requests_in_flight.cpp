#include "gamemain/net/requests_in_flight.h"

#include <algorithm>
#include <vector>

namespace {

bool asksFor(const InFlight& entry, int64_t subject) {
    return entry.asked.subject == Asked::kAnySubject || entry.asked.subject == subject;
}

}  // namespace

RequestsInFlight::Admission RequestsInFlight::admit(qk::MsgId id, const Asked& asked) const {
    const auto rule = m_rules.find(id);
    if (rule == m_rules.end()) return Admission::Send;
    if (rule->second.single && isWaiting(id, asked.subject)) return Admission::Asking;
    const Holdings holds = rule->second.holds | asked.holds;
    if (holds & held()) return Admission::Held;
    if (holds & m_stale & ~rule->second.refreshes) return Admission::Stale;
    return Admission::Send;
}

void RequestsInFlight::sent(qk::MsgId id, Asked asked, uint32_t now) {
    const auto rule = m_rules.find(id);
    if (rule == m_rules.end()) return;
    m_entries.push_back({.id = id, .asked = asked, .sentAt = now, .holds = rule->second.holds | asked.holds});
}

std::optional<InFlight> RequestsInFlight::answer(qk::MsgId id, std::optional<int64_t> subject) {
    const auto rule = m_rules.find(id);
    if (rule == m_rules.end()) return std::nullopt;
    std::vector<size_t> ofId;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].id == id) ofId.push_back(i);

    // Without a subject, answers come in the order of their requests: the oldest is answered. With one, the
    // latest request that asked for it is.
    if (ofId.empty()) return rule->second.pushed ? std::optional(InFlight{.id = id}) : std::nullopt;
    size_t taken = 0;
    if (subject) {
        taken = ofId.size();
        while (taken > 0 && !asksFor(m_entries[ofId[taken - 1]], *subject)) --taken;
        if (taken-- == 0) return std::nullopt;
    }

    const InFlight entry = m_entries[ofId[taken]];
    const bool superseded = taken + 1 < ofId.size();
    // Each answer ends its own request; otherwise the earlier ones end with it, since none will be answered
    // now.
    const size_t first = rule->second.each ? taken : 0;
    for (size_t i = taken + 1; i-- > first;)
        m_entries.erase(m_entries.begin() + static_cast<ptrdiff_t>(ofId[i]));
    if (superseded && !rule->second.each) return std::nullopt;
    m_stale &= ~rule->second.refreshes;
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

void RequestsInFlight::expire(uint32_t now) {
    std::erase_if(m_entries, [&](const InFlight& entry) {
        const AnswerRule& rule = m_rules.at(entry.id);
        if (now - entry.sentAt < (rule.answerWithinMs ? rule.answerWithinMs : kAnswerTimeoutMs)) return false;
        m_stale |= entry.holds;
        return true;
    });
}

void RequestsInFlight::giveUpAll() {
    m_stale |= held();
    m_entries.clear();
}

Holdings RequestsInFlight::held() const {
    Holdings holdings = 0;
    for (const InFlight& entry : m_entries) holdings |= entry.holds;
    return holdings;
}

bool RequestsInFlight::isWaiting(qk::MsgId id) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [id](const InFlight& entry) { return entry.id == id; });
}

bool RequestsInFlight::isWaiting(qk::MsgId id, int64_t subject) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const InFlight& entry) { return entry.id == id && asksFor(entry, subject); });
}

bool RequestsInFlight::isAsking(qk::MsgId id, int purpose) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const InFlight& entry) {
        return entry.id == id && entry.asked.purpose == purpose;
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
