#include "gamemain/stage/game_scene.h"

#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "gamemain/app/runtime_profiler.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum LayerIndex { kMapBackLayer = 0, kMapObjectLayer = 1, kWindowLayer = 4 };
constexpr int kLayerZStep = 100;
constexpr engine::Point kShrunkScenePosition{0, 300};

/// Passes the engine's entry and exit on to the `GameScene` in its user value, while there is one.
class GameSceneNode : public engine::Scene {
    void onEnter() override {
        // The entry actions open and close windows, so what is in the layers has to be running by then.
        for (const engine::NodePtr& layer : std::vector(children())) layer->enter();
        if (const auto* owner = userValue<GameScene*>()) (*owner)->onEnter();
    }

    void onExit() override {
        if (const auto* owner = userValue<GameScene*>()) (*owner)->onLeave();
    }
};

}  // namespace

GameScene::~GameScene() {
    cleanup();
}

void GameScene::init() {
    const engine::Point scale = sceneScale();
    m_node = std::make_shared<GameSceneNode>();
    m_node->setUserValue(this);
    m_node->setScale(scale.x, scale.y);
    m_node->setIgnoreAnchor(true);
    if (m_scaleFactor < 1) {
        m_node->setAnchor(engine::kAnchorCenter);
        m_node->setPosition(kShrunkScenePosition);
    }
    logInfo(".. GameScene::init() scene scale: %f %f", scale.x, scale.y);

    int z = 0;
    for (engine::NodePtr& layer : m_layers) {
        layer = std::make_shared<engine::Layer>();
        m_node->addChild(layer, z += kLayerZStep);
    }
}

// The director may hold the node for longer, so it is emptied and cut loose.
void GameScene::cleanup() {
    if (!m_node) return;
    m_node->setUserValue({});
    m_node->removeAllChildren();
}

void GameScene::onEnter() {
    windows().updateAllWindow();
}

bool GameScene::addChildNode(engine::NodePtr node, int layer, int z) {
    if (!node || layer < 0 || layer >= kLayerCount) return false;
    RuntimeProfiler::reportStatusCode(PROF_ADD_CHILD_BEGIN);
    node->removeFromParent(engine::Node::Cleanup::Keep);
    RuntimeProfiler::reportStatusCode(PROF_ADD_CHILD_DETACHED);
    m_layers[layer]->addChild(std::move(node), z);
    RuntimeProfiler::reportStatusCode(PROF_ADD_CHILD_DONE);
    return true;
}

bool GameScene::addChildNodeMapBack(engine::NodePtr node, int z) {
    return addChildNode(std::move(node), kMapBackLayer, z);
}

bool GameScene::addChildNodeMapObject(engine::NodePtr node, int z) {
    return addChildNode(std::move(node), kMapObjectLayer, z);
}

bool GameScene::addChildNodeUIWindow(engine::NodePtr node, int z) {
    return addChildNode(std::move(node), kWindowLayer, z);
}

engine::Point GameScene::sceneScale() const {
    if (m_mappingStyle != SCENE_MAPPING_FILL) return {m_scaleFactor, m_scaleFactor};
    const engine::Size real = GameStage::getRealScreenSize();
    constexpr engine::Size kDesign = GameStage::getCurrStandardScreenSize();
    return {real.width / kDesign.width * m_scaleFactor, real.height / kDesign.height * m_scaleFactor};
}
