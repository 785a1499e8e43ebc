#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// Shows the left part of a sprite's picture, at the sprite's size. It is placed by its centre and starts
/// at 0 per cent. The sprite is only looked at: it may be hidden, and may have another parent.
class ProgressBar : public Node {
public:
    static constexpr float kFull = 100;

    /// Without a sprite nothing is drawn.
    explicit ProgressBar(std::shared_ptr<Sprite> source = nullptr);

    const std::shared_ptr<Sprite>& sprite() const { return m_source; }
    /// Takes over the sprite's size, tint and opacity.
    void setSprite(std::shared_ptr<Sprite> source);

    float percentage() const { return m_percentage; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    std::shared_ptr<Sprite> m_source;
    float m_percentage = 0;
};

}  // namespace engine
