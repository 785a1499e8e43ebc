#pragma once

#include <cstdint>
#include <optional>

#include "gamemain/ui/busy_overlay.h"
#include "gamemain/ui/screen.h"

/// The busy overlay: darkens the screen and takes its touches while a request is under way. If no answer
/// closes it, it closes itself after about five seconds, unless requests that the player waits for hold it;
/// then, after a while, it offers a way out that ends the link.
class GWindowLoading : public Screen<>, public TakesRecord<BusyOverlay> {
public:
    GWindowLoading();

private:
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    bool close() override;
    NodeHandle addStrip(const std::string& picture) const;
    void addWayOut(const std::string& folder);
    void scrollStrips() const;
    void takeWayOut();

    /// Two copies of one picture, side by side, which scroll left without end.
    NodeHandle m_leftStrip;
    NodeHandle m_rightStrip;
    NodeHandle m_wayOut;
    NodeHandle m_slowText;
    uint32_t m_openedAt = 0;  ///< on the tick
    /// Since when the player has seen it without a break: closed and opened again with no frame between, as
    /// one wait ends and the next begins, or refreshed while it shows, it stands on, however long the last
    /// frame took.
    uint32_t m_standingSince = 0;
    /// Whether it showed at the last frame, and when it was closed since, on the tick.
    bool m_shownAtLastFrame = false;
    std::optional<uint32_t> m_closedAt;
    /// The tick of the first frame that found it closed, which draws it gone only if it does not open again
    /// before that frame ends, as when a request that goes out later in the frame holds it.
    std::optional<uint32_t> m_goneAtFrame;
};
