#pragma once

#include <memory>

#include "engine/scene/node.h"

/// A card that is turned over between its back, which it shows first, and its face.
class TurnCardSprite : public engine::Node {
public:
    /// Both sides become children at (0, 0) and are found again by their tags: null when a side is missing
    /// or the two have the same tag.
    static std::shared_ptr<TurnCardSprite> create(const engine::NodePtr& face, const engine::NodePtr& back,
                                                  float seconds);

    /// Turns to the face or to the back, unless the card is that way up already or on its way there.
    void openTurnCard(bool open);
    bool isOpen() const { return m_open; }

private:
    bool m_open = false;
    int m_faceTag = engine::kNoTag;
    int m_backTag = engine::kNoTag;
    float m_seconds = 0;
};
