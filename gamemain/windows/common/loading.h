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
    /// Since when the player has seen it without a break: closed and opened again within a frame, as one
    /// wait ends and the next begins, it stands on.
    uint32_t m_standingSince = 0;
    std::optional<uint32_t> m_seenAt;
};
