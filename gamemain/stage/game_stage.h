#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>

#include "engine/scene/geometry.h"
#include "gamemain/shared/singleton.h"

class GameScene;

enum SceneNo : int {
    SCENE_NONE = 0,
    SCENE_LOGIN = 1,
    SCENE_MAIN = 2,
    SCENE_INSTALL = 5,
    SCENE_LOAD = 6,  ///< account registration and binding
};

/// Scene numbers, such as those that a screen opens into.
class SceneSet {
public:
    constexpr SceneSet(std::initializer_list<SceneNo> numbers) {
        for (const SceneNo number : numbers) m_bits |= bitOf(number);
    }
    static constexpr SceneSet every() { return SceneSet(~uint32_t{0}); }

    constexpr bool contains(SceneNo number) const { return (m_bits & bitOf(number)) != 0; }
    constexpr bool isEvery() const { return m_bits == ~uint32_t{0}; }

private:
    explicit constexpr SceneSet(uint32_t bits) : m_bits(bits) {}
    static constexpr uint32_t bitOf(SceneNo number) {
        return number >= 0 && number < 32 ? uint32_t{1} << number : 0;
    }

    uint32_t m_bits = 0;
};

enum eDpiMode : int { DPI_MODE_LDPI, DPI_MODE_MDPI, DPI_MODE_HDPI, DPI_MODE_XHDPI };

/// Owns the scenes, switches between them, and hooks the frame procedure and the back key into the engine.
class GameStage : public Singleton<GameStage> {
public:
    GameStage();
    ~GameStage();

    /// Builds the game's four scenes and hooks the engine.
    void init();
    /// Initialises a scene and files it. A test of windows can file a plain `GameScene` instead of `init`.
    void addScene(SceneNo number, std::unique_ptr<GameScene> scene);
    /// Unhooks the engine and destroys the scenes.
    void cleanup();

    /// Makes a scene current at once; its entry actions run when the next frame is drawn. False for a
    /// number without a scene, and for the current scene, whose entry actions run again right away.
    bool switchScene(SceneNo number);
    void setStartupScene() { switchScene(SCENE_LOGIN); }

    /// Null for a number without a scene.
    GameScene* getScene(SceneNo number) const;
    /// `SCENE_NONE` for null and for a scene that is not filed.
    SceneNo getSceneNo(const GameScene* scene) const;
    /// One of the four that the game builds; a test may file others.
    static constexpr bool isGameScene(SceneNo number) {
        return number == SCENE_LOGIN || number == SCENE_MAIN || number == SCENE_INSTALL ||
               number == SCENE_LOAD;
    }
    SceneNo getCurrSceneNo() const { return m_currSceneNo; }
    /// The scene that windows open into; null before the first switch.
    GameScene* getCurrScene() const { return getScene(m_currSceneNo); }

    static engine::Size getRealScreenSize();
    /// The same on every device: scenes are scaled to the screen.
    static constexpr eDpiMode getCurrDpiMode() { return DPI_MODE_XHDPI; }
    static constexpr engine::Size getStandardScreenSize(eDpiMode mode) {
        switch (mode) {
        case DPI_MODE_LDPI: return {240, 320};
        case DPI_MODE_MDPI: return {320, 480};
        case DPI_MODE_HDPI: return {480, 854};
        case DPI_MODE_XHDPI: return {720, 1280};
        }
        return {};
    }
    /// The design size that every layout is drawn for.
    static constexpr engine::Size getCurrStandardScreenSize() {
        return getStandardScreenSize(getCurrDpiMode());
    }

private:
    struct EngineHooks;

    std::map<SceneNo, std::unique_ptr<GameScene>> m_scenes;
    SceneNo m_currSceneNo = SCENE_NONE;
    std::unique_ptr<EngineHooks> m_hooks;
};

inline GameStage& stage() {
    return GameStage::instance();
}
