#pragma once

#include "gamemain/logic/mission/mission_records.h"
#include "gamemain/ui/screen.h"

struct GWMissionExtraAward_EventListener : UIEventListener {
    void btnGoCallback();
};

/// Announces a chapter's extra award and the instance that the chapter opens.
class GWindowMissionExtraAward : public Screen<GWMissionExtraAward_EventListener>,
                                 public TakesRecord<MissionExtraAward> {
public:
    GWindowMissionExtraAward()
        : Screen(
              {.name = "GWindowMissionExtraAward", .layout = "missionextraaward.layout.xml", .modal = true}) {
    }

private:
    void onLoad() override;
    void fill() override;
};
