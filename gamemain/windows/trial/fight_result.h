/*
 * Declares the window that presents one `TrialResult`, and the listener that dismisses it.
 */
#pragma once

#include "gamemain/logic/trial/trial_result.h"
#include "gamemain/windows/combat/result_screen.h"
#include "gamemain/windows/common/award_strip.h"

struct GWFightResult_EventListener : ListenerOf<class GWindowFightResult> {
    void btnOkCallback();
};

/// What a fight of the trial has brought.
class GWindowFightResult : public ResultScreen<GWFightResult_EventListener>, public TakesRecord<TrialResult> {
public:
    GWindowFightResult();

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void showVerdict(const TrialResult& result, const std::string& enemyName) const;

    // Built in `onLoad`, so it must not be shown before that.
    AwardStrip m_awards;
    // The group's height in the layout; `fill` adds its lift to this.
    float m_groupY = 0;
};
