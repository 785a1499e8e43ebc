#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sandbox/server/combat.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {

/// Another player.
struct Rival {
    uint64_t uid = 0;
    std::string name;
    int sex = 0;  ///< 0 a man, 1 a woman.
    int level = 1;
    int vip = 0;
    std::vector<Card> cards = {};  ///< The formation: one to five.
    int strength = 0;

    /// For `Combats::fight`.
    Opponent opponent() const { return {name, cards}; }
};

/// The other players of the server, for every feature that lists, ranks or fights them. They are the same in
/// every game, and never change.
///
///     const Rival& foe = feature<Rivals>().get(request.m_Uid);
///     const FightOutcome fight = feature<Combats>().fight(foe.opponent());
class Rivals : public Feature {
public:
    explicit Rivals(GameServer& owner) : Feature(owner) {}

    /// Four dozen, from level 1 up to about 70, in that order.
    const std::vector<Rival>& all() const;
    /// Null when there is no such player.
    const Rival* find(uint64_t uid) const;
    const Rival* find(std::string_view name) const;
    /// The same, but an unknown player refuses the request.
    const Rival& get(uint64_t uid) const;
    const Rival& get(std::string_view name) const;
    /// The nearest in level first.
    std::vector<Rival> around(int level, size_t count) const;

private:
    /// Made when first asked for, since it takes the pack's cards.
    mutable std::vector<Rival> m_all;
};

}  // namespace sandbox
