/*
 * Declares the scenario list screen and the listener for its taps. The open argument is the
 * chapter number, which fill and the listener read through shownChapter.
 */
#pragma once

#include <optional>

#include "gamemain/ui/screen.h"

struct MissionProperty;

struct GWMissionScenarioList_EventListener : ListenerOf<class GWindowMissionScenarioList> {
    void btnBackCallback();
    TapSound btnChallengeCallback(engine::Node& sender);
    void btnGoNextChapterCallback();
    void btnExtraAwardCallback();
};

/// The ten scenarios and the extra award of the chapter that it is opened with.
class GWindowMissionScenarioList : public Screen<GWMissionScenarioList_EventListener> {
public:
    GWindowMissionScenarioList()
        : Screen({.name = "GWindowMissionScenarioList", .layout = "missionscenario.layout.xml"}) {}

    bool open(int chapter, GameScene* scene) override;

private:
    friend Listener;

    void onLoad() override;
    void fill() override;
    void showExtraAward(const MissionProperty& chapter) const;
    void buildList(const MissionProperty& chapter);
    void fillRow(const NodeHandle& row, const MissionProperty& chapter, int scenario);

    int shownChapter() const { return openArgument(); }

    // Key of the scenario last challenged, 0 before the first. onLoad leaves it alone.
    int m_lastChallengeKey = 0;
    // The chapter of the last built list; empty after onLoad, which makes buildList choose the
    // scroll place.
    std::optional<int> m_listedChapter;
};
