#pragma once

#include <string_view>

namespace engine {

/// Posted in the notification centre after the application's background hook.
inline constexpr std::string_view kEventComeToBackground = "event_come_to_background";
/// Posted after the GL context was rebuilt.
inline constexpr std::string_view kEventComeToForeground = "event_come_to_foreground";

/// What runs on the engine. It is destroyed while every part of the engine still exists.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, when the engine is up and the screen size is known. False ends the engine.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace engine
