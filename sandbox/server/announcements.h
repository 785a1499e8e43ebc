#pragma once

#include "sandbox/server/kit/feature.h"

namespace sandbox {

/// The notices of the game's staff, sent as the player enters the game. None is sent until `liven` is
/// called, so that no journey is disturbed.
class Announcements : public Feature {
public:
    explicit Announcements(GameServer& owner) : Feature(owner) {}
    void onEnterGame() override;

    void liven() { m_lively = true; }

private:
    bool m_lively = false;
};

}  // namespace sandbox
