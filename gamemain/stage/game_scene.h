#pragma once

#include <array>
#include <memory>

#include "engine/scene/geometry.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

/// An extra scale of every scene.
inline constexpr float STAGE_SCALE_FACTOR = 1.0f;

enum eSceneMappingStyle {
    SCENE_MAPPING_FILL,      ///< the design size fills the screen, each axis scaled by itself
    SCENE_MAPPING_UNSCALED,  ///< a design point is a screen point
};

/// One phase of the game: an engine scene with six layers, and what happens on entering it.
class GameScene {
public:
    static constexpr int kLayerCount = 6;

    explicit GameScene(float scaleFactor = STAGE_SCALE_FACTOR) : m_scaleFactor(scaleFactor) {}
    virtual ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    /// Builds the node and its layers.
    virtual void init();
    /// Runs when the engine shows the scene, which is later than `GameStage::switchScene`. The base
    /// refreshes every window.
    virtual void onEnter();
    virtual void onLeave() {}

    /// Puts a node into a layer; one that has a parent moves with its actions. False for no such layer.
    bool addChildNode(std::shared_ptr<engine::Node> node, int layer, int z);
    bool addChildNodeMapBack(std::shared_ptr<engine::Node> node, int z);
    bool addChildNodeMapObject(std::shared_ptr<engine::Node> node, int z);
    bool addChildNodeUIWindow(std::shared_ptr<engine::Node> node, int z);

    const std::shared_ptr<engine::Scene>& getSceneNode() const { return m_node; }
    float getScaleFactor() const { return m_scaleFactor; }
    /// Screen points for one design point.
    float getSceneScaleX() const { return sceneScale().x; }
    float getSceneScaleY() const { return sceneScale().y; }
    /// Takes effect in `init`.
    void setSceneMappingStyle(eSceneMappingStyle style) { m_mappingStyle = style; }

private:
    engine::Point sceneScale() const;
    void cleanup();

    float m_scaleFactor;
    eSceneMappingStyle m_mappingStyle = SCENE_MAPPING_FILL;
    std::shared_ptr<engine::Scene> m_node;
    std::array<std::shared_ptr<engine::Node>, kLayerCount> m_layers;
};
