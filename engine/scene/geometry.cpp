/*
 * Computes overlaps and unions of upright boxes, and maps boxes through affine transforms and
 * back.
 */
#include "engine/scene/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    // Without an overlap, the edges below could cross and give a negative size.
    if (!intersects(other)) return {origin, {}};
    return fromEdges(std::max(minX(), other.minX()), std::max(minY(), other.minY()),
                     std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
}

Rect Rect::united(const Rect& other) const {
    // An empty box still has an origin, which would stretch the result if it took part.
    if (other.empty()) return *this;
    if (empty()) return other;
    return fromEdges(std::min(minX(), other.minX()), std::min(minY(), other.minY()),
                     std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY()));
}

Rect Transform::apply(const Rect& box) const {
    const Point corner = apply(box.origin);
    const Point across{a * box.size.width, b * box.size.width};
    const Point up{c * box.size.height, d * box.size.height};
    // Sides that point left or down move the minimum corner. With a = -1 and tx = 10, a box from x
    // = 2 to 5 has its corner at 8 and across.x = -3, so it becomes 5 to 8.
    return {{corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
             corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f)},
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = a * d - b * c;
    // Also rejects subnormal, infinite and NaN determinants, which would spoil the divisions.
    if (!std::isnormal(determinant)) return std::nullopt;
    return Transform{d / determinant,
                     -b / determinant,
                     -c / determinant,
                     a / determinant,
                     (c * ty - d * tx) / determinant,
                     (b * tx - a * ty) / determinant};
}

}  // namespace engine
