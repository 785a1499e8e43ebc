#pragma once

#include <array>

#include "gamemain/logic/activity/activity_records.h"
#include "gamemain/ui/screen.h"

struct GWKickbackList_EventListener : ListenerOf<class GWindowKickback> {
    TapSound btnGetKickbackCallback(int index);
};

/// The rebate's red packets, one for each day. They can be opened when the run is over.
class GWindowKickback : public Screen<GWKickbackList_EventListener> {
public:
    GWindowKickback();

    /// The tick of the last touch that was accepted.
    uint32_t getLastSendGetTime() const { return m_lastSendGetTime; }
    void setLastSendGetTime(uint32_t tick) { m_lastSendGetTime = tick; }

private:
    friend Listener;
    void onLoad() override;
    void fill() override;

    void openPacket(int index) const;

    std::array<NodeHandle, sKickbackUnit::kDays> m_slots;
    uint32_t m_lastSendGetTime = 0;
};
