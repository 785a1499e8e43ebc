/*
 * Serves pixels either from a kept image or by running the loader anew on each request, so callers
 * should hold on to a loaded result. Edits apply to kept images only and are tracked as one range
 * of rows.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/platform/check.h"

namespace engine {

Texture::Texture(std::string name, const ImageInfo& info, Loader loader)
    : m_name(std::move(name)), m_info(info), m_loader(std::move(loader)) {}

// `m_info` must stay declared before `m_kept`, because it is copied before the image is moved
// away.
Texture::Texture(Image image) : m_info(image), m_kept(std::make_shared<Image>(std::move(image))) {}

std::shared_ptr<const Image> Texture::pixels() const {
    if (m_kept) return m_kept;
    auto image = m_loader();
    return image ? std::make_shared<const Image>(std::move(*image)) : nullptr;
}

Image& Texture::edit(Rows rows) {
    ENGINE_CHECK(m_kept && rows.first >= 0 && rows.first + rows.count <= m_info.height);
    if (m_edited.count > 0) {
        // The ranges merge into one that covers both: rows 2 to 4 and rows 10 to 11 become first
        // 2, count 10.
        const int end = std::max(rows.first + rows.count, m_edited.first + m_edited.count);
        rows.first = std::min(rows.first, m_edited.first);
        rows.count = end - rows.first;
    }
    m_edited = rows;
    return *m_kept;
}

Texture::Rows Texture::takeEditedRows() {
    return std::exchange(m_edited, {});
}

}  // namespace engine
