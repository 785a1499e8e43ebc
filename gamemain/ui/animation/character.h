#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "gamemain/stage/sound_system.h"

namespace engine {
class Sprite;
}

/// An animated figure with a shadow under its feet. It stands on the map of the scene that was current when
/// it was made, until it is destroyed.
class Character {
public:
    static constexpr std::string_view kCardShadow = "image/pic/card/card_yingzi.png";
    static constexpr std::string_view kIdle = "Idle";
    static constexpr std::string_view kRun = "Run";

    /// `entityName` is that of a loaded animation entity. Every shadow lies below the bodies of z 0 and up.
    explicit Character(std::string entityName, int z = 0, std::string_view shadowPicture = kCardShadow);
    virtual ~Character();
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    const std::string& getEntityName() const { return m_entityName; }
    std::string getAnimationFullName(std::string_view name) const;

    /// Stops whatever the body is doing, a move included; false when the entity has no such animation.
    virtual bool doAnimation(std::string_view name, bool loop);
    void actionMoveTo(float duration, float x, float y);

    bool getVisible() const;
    void setVisible(bool visible);
    float getPositionX() const;
    float getPositionY() const;
    void setPosition(float x, float y);
    void setPositionX(float x) { setPosition(x, getPositionY()); }
    void setPositionY(float y) { setPosition(getPositionX(), y); }
    void setZoom(float scale);

    // These leave the shadow as it is.
    void setColor(uint8_t r, uint8_t g, uint8_t b);
    void setColor(uint32_t rgb);
    void setOpacity(uint8_t opacity);
    void setFlipX(bool flipped);
    void setFlipY(bool flipped);

    /// From the body's lower left corner to the shadow's centre, unscaled. Acts at the next move.
    void setShadowOffset(engine::Point offset) { m_shadowOffset = offset; }
    /// The body's size as long as it shows no frame. Acts at the next move.
    void setSpriteDefaultSize(engine::Size size) { m_defaultSize = size; }

private:
    void createEntityNode(int z);
    void destroyEntityNode();
    engine::Point calcShadowPosFromSprPos(engine::Point bodyPosition) const;
    void adjustShadowPos();

    std::string m_entityName;
    std::shared_ptr<engine::Sprite> m_body;
    std::shared_ptr<engine::Sprite> m_shadow;
    engine::Size m_defaultSize;
    engine::Point m_shadowOffset;
};

/// The hero's figure, which is heard while it runs.
class Player : public Character {
public:
    using Character::Character;
    ~Player() override;

    bool doAnimation(std::string_view name, bool loop) override;

private:
    SoundHandle m_runSound = 0;
};

/// Any other figure.
class Npc : public Character {
public:
    static constexpr std::string_view kNpcShadow = "image/pic/card/npc_yingzi.png";

    Npc(std::string entityName, int z, std::string_view shadowPicture = kNpcShadow)
        : Character(std::move(entityName), z, shadowPicture) {}
};
