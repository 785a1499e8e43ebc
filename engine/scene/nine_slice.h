#pragma once

#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture that fills its content size while its corners keep theirs. It starts at the picture's size
/// and is placed by its centre.
class NineSlice : public Node {
public:
    /// The widths of the edges that do not stretch, in the picture's pixels.
    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    /// The borders start as thirds of the picture. Without a texture nothing is drawn.
    explicit NineSlice(TexturePtr texture = nullptr);
    /// Null when the picture cannot be loaded.
    static std::shared_ptr<NineSlice> fromFile(std::string_view path);

    const TexturePtr& texture() const { return m_texture; }
    Size pictureSize() const { return m_texture ? m_texture->size() : Size{}; }

    const Borders& borders() const { return m_borders; }
    void setBorders(const Borders& borders) { m_borders = borders; }

    bool stretchesWhole() const { return m_stretchesWhole; }
    /// Stretches the whole picture, corners included, like a plain one.
    void setStretchWhole(bool whole) { m_stretchesWhole = whole; }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    TexturePtr m_texture;
    Borders m_borders;
    bool m_stretchesWhole = false;
};

}  // namespace engine
