#pragma once

#include <functional>
#include <map>

#include "sandbox/server/kit/feature.h"

namespace qk {
struct CAnsGetAllActive;
struct CReqGetAllActive;
}  // namespace qk

namespace sandbox {

/// The list of running activities. A feature puts its own on it from its constructor; the name, type and
/// icon are those of the pack's `bar_entry` with that id.
///
///     feature<ActivityBar>().add(ACTIVE_ID_EGG, [this] { return m_eggsToTrade; });
class ActivityBar : public Feature {
public:
    using Number = std::function<int()>;

    explicit ActivityBar(GameServer& owner);

    /// `badge` counts what waits for the player. `secondsToChange` tells the client when to ask again; 0 or
    /// less is never.
    void add(int id, Number badge = {}, Number secondsToChange = {});
    int positionOf(int id) const;

    /// The day that lies so many days from today, written as yyyymmdd.
    static int date(int daysAhead = 0);

private:
    struct Entry {
        Number badge;
        Number secondsToChange;
    };

    qk::CAnsGetAllActive list(const qk::CReqGetAllActive& request) const;

    std::map<int, Entry> m_entries;
};

}  // namespace sandbox
