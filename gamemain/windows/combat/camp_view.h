#pragma once

#include <array>
#include <string>

#include "gamemain/logic/combat/combat_record.h"
#include "gamemain/ui/node_handle.h"

/// One camp's half of the playback: its cards with their life bars, and the numbers and effects over them.
class CampView {
public:
    enum Side { kPlayer, kOpponent };

    /// What one exchange of blows means for this camp.
    struct Blow {
        int slot = 0;    ///< The card of this camp that fights.
        int action = 0;  ///< What it does; some codes show a label.
        int lifeBefore = 0;
        int lifeAfter = 0;
        bool attacks = false;  ///< This camp strikes; the other one only takes it.
        bool falls = false;    ///< The card falls at the end of the exchange.
    };

    CampView() = default;
    /// Finds the camp's nodes in a layout that was just loaded, and gives each card a shadow.
    CampView(const NodeHandle& screen, Side side);

    /// Lines the cards up at full life, and ends whatever the last combat left moving.
    void lineUp(const std::string& name, const CombatRecord::CampCards& cards);
    /// Starts all that moves in one exchange; `foe` is where the other card stands.
    void play(const Blow& blow, engine::Point foe) const;
    engine::Point homeOf(int slot) const { return m_fighters[slot].home; }

private:
    struct Style;
    struct Fighter {
        SpriteHandle card;
        NodeHandle shadow;
        engine::Point home;
        engine::Point shadowHome;
        float scale = 1;
        int fullLife = 0;
        NodeHandle frontBar;
        NodeHandle backBar;
        SpriteHandle element;
        LabelHandle caption;

        void goHome() const;
        void run(const engine::Action& move) const;
        void updateHPBarWnd(int life) const;
    };

    engine::Action recoil(const Fighter& fighter, bool falls) const;
    void showHit(const Fighter& fighter) const;
    void showDamage(const Fighter& fighter, int64_t damage) const;
    void showAction(const Fighter& fighter, int action) const;

    const Style* m_style = nullptr;
    std::array<Fighter, CombatRecord::kCampCards> m_fighters;
    LabelHandle m_name;
    SpriteHandle m_hitEffect;
    LabelHandle m_damage;
    float m_damageY = 0;
    std::array<NodeHandle, 3> m_actionLabels;
    float m_actionY = 0;
};
