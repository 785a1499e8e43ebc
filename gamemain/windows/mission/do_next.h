#pragma once

#include "gamemain/ui/screen.h"

template <>
struct WindowRecord<PWN_MISSION_DO_NEXT> : RecordIs<ButtonHandle> {};

struct GWMissionDoNext_EventListener : UIEventListener {
    TapSound doNextCallback(engine::Node& sender);
};

/// The continue button of the mission status bars, as a window: it is open while that button is enabled and
/// the bars show. Their layout enables it, so it is not open before they are, however early it was loaded.
class GWindowMissionDoNext : public Screen<GWMissionDoNext_EventListener>, public TakesRecord<ButtonHandle> {
public:
    GWindowMissionDoNext()
        : Screen({.name = "GWindowMissionDoNext", .zOrder = -1000, .touchPriorityBase = 20'000'000}) {}

    void setUserData(const ButtonHandle& continueButton) override;
    bool isInited() const override { return static_cast<bool>(getUserData()); }
    bool unload() override { return false; }

    bool open(GameScene* scene) override;
    bool close() override;
    bool isOpen() const override;
    bool isWork() const override { return isOpen(); }
};
