#pragma once

#include "sandbox/server/kit/feature.h"

namespace sandbox {

/// The notices of the game's staff. A returning player is told them on entering the game, which opens them;
/// a new role right after its creation, so that they wait behind the news button and do not cover the
/// opening story. None is sent until `liven` is called, so that no journey is disturbed.
class Announcements : public Feature {
public:
    explicit Announcements(GameServer& owner) : Feature(owner) {}
    void onEnterGame() override;

    void liven() { m_lively = true; }
    /// A role has just been created.
    void greetNewRole();

private:
    void announce() const;

    bool m_lively = false;
    bool m_toldNewRole = false;  ///< Until that role enters the game.
};

}  // namespace sandbox
