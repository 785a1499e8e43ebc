/*
 * Keeps a GPU copy for each texture that has been drawn, keyed by the texture's address. Binding
 * uploads a new texture whole and later only its edited rows, and stamps the copy with the frame
 * number. Starting a frame uses those stamps to choose what to delete, and a running byte total is
 * kept in step with each upload and deletion.
 */
#include "engine/render/gl_textures.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES2/gl2ext.h>

#include "engine/platform/console.h"

namespace engine {
namespace {

bool hasExtension(std::string_view name) {
    const auto* const all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::string_view(all).find(name) != std::string_view::npos;
}

GLenum glFormat(PixelFormat format) {
    switch (format) {
    case PixelFormat::Rgba: return GL_RGBA;
    case PixelFormat::Rgb: return GL_RGB;
    case PixelFormat::GrayAlpha: return GL_LUMINANCE_ALPHA;
    case PixelFormat::Etc1: return GL_ETC1_RGB8_OES;
    }
    return GL_RGBA;
}

TexturePtr makeWhite() {
    Image white({1, 1, PixelFormat::Rgb});
    white.pixels.assign(white.byteCount(), UINT8_MAX);
    return std::make_shared<Texture>(std::move(white));
}

void uploadEditedRows(Texture& texture) {
    const Texture::Rows rows = texture.takeEditedRows();
    if (rows.count == 0) return;
    const auto image = texture.pixels();
    // An image of the same width that ends just above the first edited row has as many bytes as
    // must be skipped.
    const size_t skipped = ImageInfo{image->width, rows.first, image->format}.byteCount();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, image->width, rows.count, glFormat(image->format),
                    GL_UNSIGNED_BYTE, image->pixels.data() + skipped);
}

}  // namespace

GlTextures::GlTextures()
    : m_white(makeWhite()), m_takesEtc1(hasExtension("GL_OES_compressed_ETC1_RGB8_texture")) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxSide);
    // Rows are packed without padding. With GL's default of 4, an RGB row 3 pixels wide would be
    // read as 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

bool GlTextures::bind(const TexturePtr& texture) {
    if (!texture) return bind(m_white);
    const auto [entry, isNew] = m_copies.try_emplace(texture.get());
    Copy& copy = entry->second;
    if (isNew) {
        copy = upload(texture);
        m_byteCount += copy.byteCount;
    }
    // Failed copies are stamped and kept too; their entry is what prevents another attempt on the
    // next draw.
    copy.lastFrame = m_frame;
    if (copy.name == 0) return false;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    uploadEditedRows(*texture);
    return true;
}

void GlTextures::startFrame() {
    // Copies without an owner go first, so their bytes do not push out copies that are still of
    // use.
    for (auto copy = m_copies.begin(); copy != m_copies.end();) {
        copy = copy->second.owner.expired() ? drop(copy) : std::next(copy);
    }
    const size_t budget = std::exchange(m_dropUndrawn, false) ? 0 : m_budget;
    // Must run before the frame number rises, while `m_frame` still marks the copies that the last
    // frame drew.
    if (m_byteCount > budget) keepTo(budget);
    ++m_frame;
}

void GlTextures::keepTo(size_t budget) {
    std::vector<Copies::iterator> undrawn;
    for (auto copy = m_copies.begin(); copy != m_copies.end(); ++copy) {
        // Failed copies have no bytes to free, and dropping them would only cause the upload to be
        // tried again.
        if (copy->second.lastFrame < m_frame && copy->second.byteCount > 0) undrawn.push_back(copy);
    }
    std::ranges::sort(undrawn, {}, [](const Copies::iterator& copy) { return copy->second.lastFrame; });
    // Oldest first: with a budget of 10 bytes, 16 in use and undrawn copies of 4 each from frames
    // 3 and 5, both go and 8 remain. Erasing from an unordered map leaves the other stored
    // iterators valid.
    for (const Copies::iterator& copy : undrawn) {
        if (m_byteCount <= budget) break;
        drop(copy);
    }
}

GlTextures::Copies::iterator GlTextures::drop(Copies::iterator copy) {
    // GL ignores the name 0, so failed copies can pass through here as well.
    glDeleteTextures(1, &copy->second.name);
    m_byteCount -= copy->second.byteCount;
    return m_copies.erase(copy);
}

GlTextures::Copy GlTextures::upload(const TexturePtr& texture) const {
    Copy copy{texture};
    const auto image = texture->pixels();
    if (!image) return copy;
    if (std::max(image->width, image->height) > m_maxSide) {
        consoleWarning("Cannot draw the picture {}: the GPU takes sides up to {}", texture->name(),
                       m_maxSide);
        return copy;
    }
    glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // The default filter needs mipmaps, which are not made here. ES 2 also requires clamping for
    // sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    copy.byteCount = uploadPixels(*image);
    // The full upload already holds all edits, so the record is emptied to keep `bind` from
    // sending those rows again.
    texture->takeEditedRows();
    return copy;
}

size_t GlTextures::uploadPixels(const Image& image) const {
    const GLenum format = glFormat(image.format);
    if (image.format != PixelFormat::Etc1) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image.width, image.height, 0, format,
                     GL_UNSIGNED_BYTE, image.pixels.data());
    } else if (m_takesEtc1) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, format, image.width, image.height, 0,
                               static_cast<GLsizei>(image.pixels.size()), image.pixels.data());
    } else {
        // The size returned is that of the decompressed pixels, so the byte total counts what was
        // really uploaded.
        return uploadPixels(decompressEtc1(image));
    }
    return image.pixels.size();
}

}  // namespace engine
