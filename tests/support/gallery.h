#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/image/image.h"
#include "gamemain/ui/window_ids.h"

namespace desktop {
class Client;
}

namespace support {

/// Keeps the best picture of each window that one journey showed, for build/gallery. Taking one lets no
/// time pass. It does nothing under ASan, or when QORVEX_GALLERY is 0.
class Gallery {
public:
    explicit Gallery(desktop::Client& client);

    /// Notes which windows have opened or closed; call it after each frame.
    void watch();
    /// Pictures the window if it now looks better than before, and those that have opened unseen.
    void lookAt(WindowId window);
    /// Looks at the window that opened last.
    void lookAtNewest();
    /// Whether that window may still be making its entrance.
    bool isNewestEntering() const;
    void addNamed(WindowId window, std::string_view name);
    /// Windows that open during a pause get a picture only if they are looked at afterwards.
    void setPaused(bool paused) { m_paused = paused; }
    void disable() { m_enabled = false; }
    /// The journey shows its windows by themselves, on an empty scene: the pictures say so.
    void markAlone() { m_alone = true; }

    void write(std::string_view journey) const;

private:
    using Picture = std::shared_ptr<const engine::Image>;

    struct Shown {
        uint32_t openedAt = 0;
        bool wanted = false;
    };
    struct Shot {
        Picture picture;
        size_t texts = 0;
        size_t pose = 0;
        bool early = false;
    };

    bool isEntering(WindowId window) const;
    bool looksBetter(WindowId window) const;
    std::optional<WindowId> newest() const;
    Picture capture();

    desktop::Client& m_client;
    bool m_enabled;
    bool m_paused = false;
    bool m_alone = false;
    std::map<WindowId, Shown> m_open;
    std::map<WindowId, Shot> m_shots;
    std::map<std::pair<WindowId, std::string>, Picture> m_named;
};

}  // namespace support
