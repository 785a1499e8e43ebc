#pragma once

#include "gamemain/logic/combat/combat_record.h"
#include "gamemain/ui/screen.h"
#include "gamemain/windows/combat/camp_view.h"

struct GWCombat_EventListener : ListenerOf<class GWindowCombat> {
    void btnSkipCallback();
};

/// Plays a combat back, blow by blow, and then hands over to its result screen.
class GWindowCombat : public Screen<GWCombat_EventListener>, public TakesRecord<CombatRecord> {
public:
    GWindowCombat();

    void setUserData(const CombatRecord& record) override;
    /// Leaves the earlier music paused, for the result screen to resume.
    bool close() override;

private:
    friend Listener;
    enum class State { Intro, Playing, Ending, Ended };

    void onLoad() override;
    void fill() override;
    void startupAction() const;
    void showBackground() const;
    void startMusic();

    void onBeforeFrame() override;
    void chooseNextSubRound(uint32_t now);
    void checkSubRoundAction(const CombatRecordHelper::Turn& turn) const;
    void endCombat();

    CampView m_camp1;
    CampView m_camp2;
    std::vector<CombatRecordHelper::Turn> m_turns;
    size_t m_nextTurn = 0;

    State m_state = State::Ended;
    uint32_t m_openTick = 0;
    uint32_t m_subRoundTick = 0;
    uint32_t m_endTick = 0;
    bool m_roundSoundDue = false;
    std::string m_savedMusic;
};
