#pragma once

#include <array>
#include <string>

#include "gamemain/shared/award_item.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct GAthleticsSort_EventListener : ListenerOf<class GWindowAthleticsSort> {
    TapSound btnGetAwardCallback();
    TapSound btnArenaCallback();
    void btnStoryCallback();
    void btnAwardTableCallback();
};

/// The activity that awards yesterday's arena rank.
class GWindowAthleticsSort : public Screen<GAthleticsSort_EventListener> {
public:
    GWindowAthleticsSort();

    using Screen::open;
    /// Asks for the activity while there is no table of awards.
    bool open(GameScene* scene) override;
    /// Asks for nothing: the server's table may be empty.
    bool update() override;

private:
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;

    void showAwards(const AwardList& awards);
    void showState();
    void showCountdown();

    SecondWatch m_second;
    /// The layout's texts of the current and the last rank, for a player who holds none.
    std::array<std::string, 2> m_unranked;
};
