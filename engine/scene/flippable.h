#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A node whose own picture can be mirrored: a sprite or a label. Its children are not mirrored.
class Flippable : public Node {
public:
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

protected:
    /// Mirrors a picture of this size in place, as the flips say.
    Transform flipWithin(Size picture) const;

private:
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace engine
