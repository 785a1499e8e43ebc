#pragma once

#include <optional>
#include <vector>

#include "engine/render/paint.h"
#include "engine/text/text_layout.h"

namespace engine {

class DrawList;

/// Draws a laid-out text from the glyph atlas. At rest its glyphs are rendered for the pixels that they
/// cover; while its scale changes, they are stretched.
class TextPicture {
public:
    const TextLayout& layout() const { return m_layout; }
    void setLayout(TextLayout layout);

    void draw(DrawList& list, const Transform& toWorld, const Paint& paint);

private:
    /// What the quads were made for.
    struct Rendering {
        Point scale;  ///< pixels to a point of the text
        float shiftX = 0;
        unsigned atlasGeneration = 0;
        bool operator==(const Rendering&) const = default;
    };
    struct Quad {
        size_t page = 0;
        Rect source;
        Rect target;  ///< in pixels of the rendering
    };

    Point chooseScale(Point shownScale);
    void render(const Rendering& rendering);

    TextLayout m_layout;
    std::optional<Rendering> m_rendering;
    Point m_lastShownScale;
    std::vector<Quad> m_quads;
};

}  // namespace engine
