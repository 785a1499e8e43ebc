#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/service.h"
#include "engine/render/texture.h"

namespace engine {

/// The textures of picture files, by path. Loading checks a file but leaves the decoding to the first draw.
class TextureCache : public Service<TextureCache> {
public:
    /// Null for an empty path, and null with a console line for a missing or malformed file.
    TexturePtr load(std::string_view path);
    /// Makes a texture that has no file loadable under a path.
    void add(std::string_view path, TexturePtr texture);

    /// Forgets the textures that nothing else holds.
    void purgeUnused();
    size_t size() const { return m_textures.size(); }

private:
    std::map<std::string, TexturePtr, std::less<>> m_textures;
};

inline TextureCache& textures() {
    return TextureCache::instance();
}

}  // namespace engine
