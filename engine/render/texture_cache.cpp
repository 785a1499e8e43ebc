/*
 * Shares one texture among all who load the same path. A load reads the file just to inspect it,
 * and the texture's loader reads it again when pixels are wanted.
 */
#include "engine/render/texture_cache.h"

#include "engine/files/disk.h"
#include "engine/files/files.h"

namespace engine {

TexturePtr TextureCache::load(std::string_view path) {
    if (path.empty()) return nullptr;
    if (const auto found = m_textures.find(path); found != m_textures.end()) return found->second;

    const auto data = files().read(path);
    const auto info = data ? inspectImage(asBytes(*data), path) : std::nullopt;
    // Failures are not stored, so a later load tries the file again.
    if (!info) return nullptr;

    // The loader owns a copy of the path, since the view may not outlive this call.
    auto texture = std::make_shared<Texture>(std::string(path), *info, [file = std::string(path)] {
        const auto bytes = files().read(file);
        return bytes ? decodeImage(asBytes(*bytes), file) : std::nullopt;
    });
    add(path, texture);
    return texture;
}

void TextureCache::add(std::string_view path, TexturePtr texture) {
    m_textures.insert_or_assign(std::string(path), std::move(texture));
}

void TextureCache::purgeUnused() {
    // A count of 1 means that only the map holds the texture.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
