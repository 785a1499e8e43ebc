/*
 * Builds a map figure from two sprites, a body that plays named animations and a shadow that is
 * kept at an offset from it. Position and zoom changes go to the body first, then the shadow's
 * place is worked out from it. A move should be started after the animation it goes with, because
 * starting an animation stops the body's actions. The player variant ties a sound to its run
 * animation.
 */
#include "gamemain/ui/animation/character.h"

#include <utility>

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/scene/animation.h"
#include "engine/scene/sprite.h"
#include "gamemain/stage/game_scene.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/animation/animation_loader.h"

Character::Character(std::string entityName, int z, std::string_view shadowPicture)
    : m_entityName(std::move(entityName)),
      m_body(std::make_shared<engine::Sprite>()),
      m_shadow(std::make_shared<engine::Sprite>()) {
    m_shadow->loadFile(shadowPicture);
    createEntityNode(z);
}

Character::~Character() {
    destroyEntityNode();
}

void Character::createEntityNode(int z) {
    GameScene* scene = stage().getCurrScene();
    // Without a current scene both sprites stay unattached, and nothing here attaches them later.
    if (!scene) return;
    scene->addChildNodeMapObject(m_body, z + 1);
    scene->addChildNodeMapObject(m_shadow, 0);
}

void Character::destroyEntityNode() {
    m_body->removeFromParent();
    m_shadow->removeFromParent();
}

std::string Character::getAnimationFullName(std::string_view name) const {
    return animationFullName(m_entityName, name);
}

bool Character::doAnimation(std::string_view name, bool loop) {
    // Comes before the lookup, so a missing animation also ends the one that was playing.
    m_body->stopAllActions();
    const engine::AnimationPtr animation = engine::animations().find(getAnimationFullName(name));
    if (!animation) return false;
    m_body->run(loop ? engine::forever(engine::animate(animation)) : engine::animate(animation));
    return true;
}

void Character::actionMoveTo(float duration, float x, float y) {
    m_body->run(engine::moveTo(duration, {x, y}));
    // The shadow's target is fixed here, from the body's scale and frame size at the start of the
    // move.
    m_shadow->run(engine::moveTo(duration, calcShadowPosFromSprPos({x, y})));
}

bool Character::getVisible() const {
    return m_body->isSelfVisible();
}

void Character::setVisible(bool visible) {
    m_body->setVisible(visible);
    m_shadow->setVisible(visible);
}

float Character::getPositionX() const {
    return m_body->position().x;
}

float Character::getPositionY() const {
    return m_body->position().y;
}

void Character::setPosition(float x, float y) {
    m_body->setPosition({x, y});
    adjustShadowPos();
}

void Character::setZoom(float scale) {
    m_body->setScale(scale);
    m_shadow->setScale(scale);
    // Must follow the scaling, since the body's scale stretches the shadow's offset.
    adjustShadowPos();
}

void Character::setColor(uint8_t r, uint8_t g, uint8_t b) {
    m_body->setColor({r, g, b});
}

void Character::setColor(uint32_t rgb) {
    m_body->setColor(engine::Color::fromRgb(rgb));
}

void Character::setOpacity(uint8_t opacity) {
    m_body->setOpacity(opacity);
}

void Character::setFlipX(bool flipped) {
    m_body->setFlippedX(flipped);
}

void Character::setFlipY(bool flipped) {
    m_body->setFlippedY(flipped);
}

engine::Point Character::calcShadowPosFromSprPos(engine::Point bodyPosition) const {
    const engine::Size size = m_body->contentSize().empty() ? m_defaultSize : m_body->contentSize();
    // Takes the body's position as its centre. Size 100x200 and offset (50, 10) give (0, -90); at
    // scale 2, a body at (300, 400) has its shadow at (300, 220).
    const engine::Point fromCenter = m_shadowOffset - size.center();
    return bodyPosition + engine::Point{fromCenter.x * m_body->scaleX(), fromCenter.y * m_body->scaleY()};
}

void Character::adjustShadowPos() {
    m_shadow->setPosition(calcShadowPosFromSprPos(m_body->position()));
}

Player::~Player() {
    if (m_runSound != 0) sound().stopSoundEffect(m_runSound);
}

bool Player::doAnimation(std::string_view name, bool loop) {
    // On failure the run sound and its handle stay as they were.
    if (!Character::doAnimation(name, loop)) return false;
    if (name == kRun) {
        m_runSound = sound().playSoundEffect(SOUND_RUN, loop);
    } else if (m_runSound != 0) {
        // Zeroing the handle keeps the destructor from stopping the same sound again.
        sound().stopSoundEffect(std::exchange(m_runSound, 0));
        // An earlier "Run" may still be heard, under a handle that is no longer known.
        sound().stopSoundEffectAll();
    }
    return true;
}
