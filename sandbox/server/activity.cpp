/*
 * Collects the activities that other features register and lists them for the client. Each
 * registration holds an id and up to two functions; a list request joins the id with its row of
 * the bar table and calls the functions afresh, so the numbers follow the features' current state.
 * The day stamps that activities show for their beginning and end are also made here.
 */
#include "sandbox/server/activity.h"

#include <ctime>

#include "netpackets/messages/activity_bar.h"

namespace sandbox {
namespace {

constexpr const char* kBarTable = "config/etc/activebar.csv";
constexpr std::time_t kSecondsPerDay = 24 * 60 * 60;

const Enrol<ActivityBar> kActivityBar;

}  // namespace

ActivityBar::ActivityBar(GameServer& owner) : Feature(owner) {
    handle(&ActivityBar::list);
}

// A second call with the same id replaces the first entry.
void ActivityBar::add(int id, Number badge, Number secondsToChange) {
    m_entries[id] = {std::move(badge), std::move(secondsToChange)};
}

int ActivityBar::positionOf(int id) const {
    return content().row(kBarTable, id).number("position");
}

int ActivityBar::date(int daysAhead) {
    const std::time_t time = now() + daysAhead * kSecondsPerDay;
    // The day is that of UTC. tm_year counts from 1900 and tm_mon from 0, so 130, 1 and 5 give
    // 20300000 + 200 + 5 = 20300205.
    std::tm day{};
    gmtime_r(&time, &day);
    return (day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday;
}

qk::CAnsGetAllActive ActivityBar::list(const qk::CReqGetAllActive&) const {
    qk::CAnsGetAllActive answer;
    for (const auto& [id, entry] : m_entries) {
        const Row& row = content().row(kBarTable, id);
        // Both functions are optional, and calling an empty std::function would throw, so a
        // missing one is sent as 0.
        answer.m_Actives.AddOneItem({.m_ActiveID = id,
                                     .m_OrderID = positionOf(id),
                                     .m_Type = row.number("type"),
                                     .m_Name = row.text("name"),
                                     .m_Count = entry.badge ? entry.badge() : 0,
                                     .m_NextFreshTime = entry.secondsToChange ? entry.secondsToChange() : 0});
    }
    return answer;
}

}  // namespace sandbox
