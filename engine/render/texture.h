#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/image/image.h"
#include "engine/scene/geometry.h"

namespace engine {

/// A picture that can be drawn. It needs no GL: the renderer asks for its pixels when it is first drawn,
/// and again in a rebuilt context.
class Texture {
public:
    using Loader = std::function<std::optional<Image>()>;

    /// A run of pixel rows.
    struct Rows {
        int first = 0;
        int count = 0;
    };

    /// A texture that holds no pixels itself; `loader` makes them on demand.
    Texture(std::string name, const ImageInfo& info, Loader loader);
    /// A texture that keeps its pixels in memory, where they can be edited.
    explicit Texture(Image image);

    /// The file that it was loaded from, if any.
    const std::string& name() const { return m_name; }
    const ImageInfo& info() const { return m_info; }
    Size size() const { return {static_cast<float>(m_info.width), static_cast<float>(m_info.height)}; }
    /// The whole picture as a texture rectangle.
    Rect bounds() const { return {{}, size()}; }

    /// The pixels; null when they can no longer be made.
    std::shared_ptr<const Image> pixels() const;

    /// Opens rows of a texture that is kept in memory for writing.
    Image& edit(Rows rows);
    /// The rows edited since the last call.
    Rows takeEditedRows();

private:
    std::string m_name;
    ImageInfo m_info;
    Loader m_loader;
    std::shared_ptr<Image> m_kept;
    Rows m_edited;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
