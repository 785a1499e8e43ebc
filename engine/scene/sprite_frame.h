#pragma once

#include "engine/render/texture.h"

namespace engine {

/// What a sprite shows: a part of a texture, drawn into a rectangle that is centred in the untrimmed size
/// and then moved by the offset.
struct SpriteFrame {
    /// A part of a texture at its own size.
    static SpriteFrame cut(TexturePtr texture, const Rect& part) {
        return {std::move(texture), part, {{}, part.size}, part.size, {}};
    }
    /// All of a texture; an empty frame for null.
    static SpriteFrame whole(const TexturePtr& texture) {
        return cut(texture, texture ? texture->bounds() : Rect{});
    }

    TexturePtr texture;
    /// In the texture's pixels, from its top left corner.
    Rect textureRect;
    Rect drawnRect;
    Size untrimmedSize;
    /// As it holds for a sprite that is not flipped.
    Point offset;
};

}  // namespace engine
