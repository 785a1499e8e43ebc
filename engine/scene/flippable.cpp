/*
 * Turns two mirror flags into a transform that maps a picture's box onto itself, so a flipped
 * picture keeps its place.
 */
#include "engine/scene/flippable.h"

namespace engine {

void Flippable::setFlippedX(bool flipped) {
    m_flippedX = flipped;
    drawnAreaChanged();
}

void Flippable::setFlippedY(bool flipped) {
    m_flippedY = flipped;
    drawnAreaChanged();
}

Transform Flippable::flipWithin(Size picture) const {
    // In a picture 10 wide, x = 3 goes to -3 + 10 = 7.
    return {.a = m_flippedX ? -1.0f : 1.0f,
            .d = m_flippedY ? -1.0f : 1.0f,
            .tx = m_flippedX ? picture.width : 0,
            .ty = m_flippedY ? picture.height : 0};
}

}  // namespace engine
