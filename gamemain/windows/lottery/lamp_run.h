#pragma once

#include <cstdint>

#include "gamemain/logic/lottery/lottery_records.h"

/// A light that runs round the tavern's ring: it speeds up, races, slows down, and rests on its last place.
class LampRun {
public:
    LampRun(int startPlace, int totalSteps, uint32_t tick)
        : m_start(startPlace), m_total(totalSteps), m_steppedAt(tick) {}

    /// Takes one step if it is due. The step after the last place ends the run.
    bool step(uint32_t tick);
    bool hasEnded() const { return m_steps > m_total; }
    int place() const { return (m_start + m_steps) % kTavernRingPlaces; }
    int finalPlace() const { return (m_start + m_total) % kTavernRingPlaces; }

private:
    int delayMs() const;

    int m_start;
    int m_total;
    int m_steps = 0;
    uint32_t m_steppedAt;
};
