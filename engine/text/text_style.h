#pragma once

#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// The share of the spare room that lies to the left of, or above, aligned text.
template <class Alignment>
constexpr float leadingShare(Alignment alignment) {
    return alignment == Alignment{} ? 0.0f : alignment == Alignment::Center ? 0.5f : 1.0f;
}

/// How a label sets its text.
struct TextStyle {
    /// A font file; an empty or unknown name means the host's font.
    std::string fontName = {};
    float fontSize = 12;
    /// Text wraps at the box's width and is cut off at its edges. A side of 0 takes the text's own.
    Size box = {};
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;

    bool operator==(const TextStyle&) const = default;
};

/// What every kind of label offers, so that a caller need not know which kind it has.
class TextHolder {
public:
    virtual ~TextHolder() = default;

    virtual const std::string& text() const = 0;
    virtual void setText(std::string_view text) = 0;
};

}  // namespace engine
