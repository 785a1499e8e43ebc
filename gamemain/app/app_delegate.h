#pragma once

#include <memory>

#include "engine/platform/application.h"

class GameApp;

/// The game as a host hands it to the engine.
class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    std::unique_ptr<GameApp> m_app;
};
