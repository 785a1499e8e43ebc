#pragma once

#include "gamemain/ui/screen.h"

struct MissionProperty;

struct GWMissionChapterList_EventListener : UIEventListener {
    void btnChapterSelectCallback(int chapter);
};

/// The chapters reached so far, and the next, in a grid. Its argument is a difficulty to switch to.
class GWindowMissionChapterList : public Screen<GWMissionChapterList_EventListener> {
public:
    GWindowMissionChapterList()
        : Screen({.name = "GWindowMissionChapterList", .layout = "missionchapter.layout.xml"}) {}

    bool open(int difficulty, GameScene* scene) override;

private:
    void onLoad() override;
    void fill() override;
    void buildGrid(int difficulty);
    NodeHandle addCell(const MissionProperty& chapter, int difficulty);
};
