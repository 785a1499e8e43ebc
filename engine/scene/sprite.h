#pragma once

#include <string_view>

#include "engine/render/paint.h"
#include "engine/scene/flippable.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

/// A picture, placed by its centre. `setContentSize` changes only the node's box; `stretchTo` also
/// changes what is drawn.
class Sprite : public Flippable {
public:
    Sprite();
    explicit Sprite(SpriteFrame frame);
    explicit Sprite(const TexturePtr& texture) : Sprite(SpriteFrame::whole(texture)) {}
    Sprite(TexturePtr texture, const Rect& part) : Sprite(SpriteFrame::cut(std::move(texture), part)) {}
    /// Null when the picture cannot be loaded.
    static std::shared_ptr<Sprite> fromFile(std::string_view path);

    /// Shows a whole picture file at its own size, without an offset. Placement, children, tint, opacity,
    /// flips and program stay. When the file cannot be loaded, nothing changes.
    bool loadFile(std::string_view path);

    const SpriteFrame& spriteFrame() const { return m_frame; }
    /// The content size becomes the frame's untrimmed size.
    void setSpriteFrame(SpriteFrame frame);

    const TexturePtr& texture() const { return m_frame.texture; }
    /// Keeps the rectangles and the size.
    void setTexture(TexturePtr texture) { m_frame.texture = std::move(texture); }

    /// In the texture's pixels, from its top left corner. What lies beyond the texture draws nothing.
    const Rect& textureRect() const { return m_frame.textureRect; }
    const Rect& drawnRect() const { return m_frame.drawnRect; }
    /// Shows this part at its own size and resizes the sprite to it, as a bar is cropped.
    void setTextureRect(const Rect& part);
    /// Draws `part` into `drawn`, centred in `untrimmedSize`, which becomes the content size.
    void setTextureRect(const Rect& part, const Rect& drawn, Size untrimmedSize);
    /// Draws the current texture rectangle at this size, which becomes the content size.
    void stretchTo(Size size) { setTextureRect(m_frame.textureRect, {{}, size}, size); }

    /// Moves the drawn rectangle from the centre; a flip mirrors it too.
    Point offset() const { return m_frame.offset; }
    void setOffset(Point offset);

    ShaderProgram program() const { return m_program; }
    void setProgram(ShaderProgram program) { m_program = program; }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;
    Rect drawnArea() const override;

private:
    Rect unflippedQuad() const;

    SpriteFrame m_frame;
    ShaderProgram m_program = ShaderProgram::Normal;
};

/// A parent for many sprites of one picture. It draws nothing itself: its children are one draw call
/// because they share its texture.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(TexturePtr texture) : m_texture(std::move(texture)) {}

    const TexturePtr& texture() const { return m_texture; }

private:
    TexturePtr m_texture;
};

}  // namespace engine
