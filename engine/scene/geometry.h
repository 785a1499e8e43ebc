#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// A position or a displacement. The origin is at the bottom left and y points up.
struct Point {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
};

/// Anchors, as fractions of a node's size.
inline constexpr Point kAnchorBottomLeft{0, 0};
inline constexpr Point kAnchorCenter{0.5f, 0.5f};

/// A width and a height in points.
struct Size {
    float width = 0;
    float height = 0;

    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr Point center() const { return {width / 2, height / 2}; }

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }
};

/// An upright box: `Rect{{x, y}, {width, height}}`.
struct Rect {
    Point origin;
    Size size;

    static constexpr Rect fromEdges(float left, float bottom, float right, float top) {
        return {{left, bottom}, {right - left, top - bottom}};
    }

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool empty() const { return size.empty(); }

    /// Edges count as inside; an empty box contains no point.
    constexpr bool contains(Point p) const {
        return !empty() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    /// Whether the two share an area; touching edges are not enough.
    constexpr bool intersects(const Rect& other) const {
        return minY() < other.maxY() && other.minY() < maxY() && minX() < other.maxX() &&
               other.minX() < maxX() && !empty() && !other.empty();
    }
    /// The shared area; without one, this box's origin with size 0.
    Rect intersection(const Rect& other) const;
    /// The smallest box around both; an empty box adds nothing.
    Rect united(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A tint or a text colour; opacity is kept apart. White by default.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    /// From 0xRRGGBB; higher bits are ignored.
    static constexpr Color fromRgb(uint32_t rgb) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    }
    constexpr uint32_t rgb() const { return uint32_t{r} << 16 | uint32_t{g} << 8 | b; }

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr uint8_t kOpaque = 255;

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty). The identity by default.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped corners.
    Rect apply(const Rect& box) const;
    /// None when the map flattens the plane, as a scale of 0 does.
    std::optional<Transform> inverse() const;

    /// `outer * inner` applies `inner` first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace engine
