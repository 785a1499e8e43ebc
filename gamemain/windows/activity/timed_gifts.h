#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct GWActiveBox_EventListener : ListenerOf<class GWindowActiveBox> {
    void btnGetCallback(int box);
    void btnBackCallback();
};

/// The three free boxes, each with its countdown.
class GWindowActiveBox : public Screen<GWActiveBox_EventListener> {
public:
    GWindowActiveBox();

    bool open(int argument, GameScene* scene) override;
    bool open(GameScene* scene) override;

private:
    void onLoad() override;
    void fill() override { updateWindowContent(); }
    void onBeforeFrame() override;
    void updateWindowContent() const;

    SecondWatch m_second;
};

struct GWJiaohuaji_EventListener : ListenerOf<class GWindowJiaohuaji> {
    void btnJoinCallback();
};

/// The meal that is served at set times.
class GWindowJiaohuaji : public Screen<GWJiaohuaji_EventListener> {
public:
    GWindowJiaohuaji();

    /// Only asks and shows the layout; the answer's refresh fills it.
    bool open(int argument, GameScene* scene) override;
    bool open(GameScene* scene) override;

private:
    void onLoad() override;
    void onBeforeFrame() override;
    void updateWindowContent() const;

    SecondWatch m_second;
};
