/*
 * Turns a card over in two halves: the side in view turns edge-on and is hidden, then the other is
 * shown and turns flat.
 */
#include "gamemain/ui/widgets/turn_card_sprite.h"

#include "engine/actions/actions.h"

namespace {
constexpr float kQuarterTurn = 90;
}

std::shared_ptr<TurnCardSprite> TurnCardSprite::create(const engine::NodePtr& face,
                                                       const engine::NodePtr& back, float seconds) {
    // Equal tags would make both lookups in `openTurnCard` find the same child.
    if (!face || !back || face->tag() == back->tag()) return nullptr;
    auto card = std::make_shared<TurnCardSprite>();
    card->m_faceTag = face->tag();
    card->m_backTag = back->tag();
    card->m_seconds = seconds;
    for (const engine::NodePtr& side : {face, back}) {
        side->setPosition({});
        side->setVisible(side == back);
        card->addChild(side);
    }
    return card;
}

void TurnCardSprite::openTurnCard(bool open) {
    Node* face = childByTag(m_faceTag);
    Node* back = childByTag(m_backTag);
    if (open == m_open || !face || !back) return;
    // Set before the animation runs, so `isOpen` tells where the card is heading.
    m_open = open;

    const float half = m_seconds / 2;
    // Both sequences last the full time: over 1 second, the back turns away in the first 0.5 while
    // the face waits.
    const engine::Action appear = engine::sequence(engine::delay(half), engine::show(),
                                                   engine::turn(half, 3 * kQuarterTurn, kQuarterTurn));
    const engine::Action vanish =
        engine::sequence(engine::turn(half, 0, kQuarterTurn), engine::hide(), engine::delay(half));
    // A turn still under way would otherwise go on beside the new one.
    face->stopAllActions();
    back->stopAllActions();
    face->run(open ? appear : engine::reverse(appear));
    back->run(open ? vanish : engine::reverse(vanish));
}
