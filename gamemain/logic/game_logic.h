#pragma once

#include <array>
#include <memory>

#include "gamemain/shared/singleton.h"

/// Module ids. The frame and scene hooks run in this order.
enum LogicId : int {
    LOGIC_CONN_MGR = 1,
    LOGIC_LOGIN = 2,
    LOGIC_MISSION = 3,
    LOGIC_HERO = 4,
    LOGIC_SOCIAL = 5,
    LOGIC_COMBAT = 6,
    LOGIC_LOTTERY = 7,
    LOGIC_ACHIVE = 8,
    LOGIC_REGISTER = 9,
    LOGIC_CONTACT = 10,
    LOGIC_GUIDE = 11,
    LOGIC_GOLD = 12,
    LOGIC_INSTANCE = 13,
    LOGIC_ARENA = 14,
    LOGIC_ACTIVE = 15,
    LOGIC_BOOK = 16,
    LOGIC_BOSS = 17,
    LOGIC_ALL_ACTIVE = 18,
    LOGIC_ACTIVE_CODE = 19,
    LOGIC_DOUBLE_ONE_ACTIVE = 20,
    LOGIC_LIELI_XIULIAN = 21,
    LOGIC_FIGHT = 22,
    LOGIC_LIELI_INHERIT = 23,
    LOGIC_GUAGUALE = 24,
    LOGIC_PROMOTE_QUALITY = 25,
    LOGIC_ACTIVE_EGG = 26,
    LOGIC_ID_END
};

/// Base of the modules, which talk to the game server for one feature each. A module names its id, files its
/// handlers with the dispatcher in its constructor, and has one line in `GameLogicMgr::init`:
///
///     class GameLogic_Arena : public GameLogic {
///     public:
///         static constexpr LogicId kId = LOGIC_ARENA;
class GameLogic {
public:
    GameLogic() = default;
    virtual ~GameLogic() = default;
    GameLogic(const GameLogic&) = delete;
    GameLogic& operator=(const GameLogic&) = delete;

    /// Once a frame, after that frame's answers were handled.
    virtual void onFrameTimer() {}
    /// On entering the main scene, and after a successful relogin: drops what the last login brought, which
    /// the first requests then ask for again. Data that comes while the login loads is not kept here.
    virtual void onEnterGameScene() {}
};

/// Owns the modules. It is empty until the update is done and `init` has run.
class GameLogicMgr : public Singleton<GameLogicMgr> {
public:
    ~GameLogicMgr() { destroy(); }

    /// Creates every module.
    void init();
    /// Creates one module; a test creates only those that it needs.
    template <class Module>
    Module& create() {
        ENGINE_CHECK(!m_modules[Module::kId]);
        m_modules[Module::kId] = std::make_unique<Module>();
        return static_cast<Module&>(*m_modules[Module::kId]);
    }

    /// Null for an id without a module.
    GameLogic* getLogic(int id) const;
    void onBeforeFrame();
    void onEnterGameScene();
    /// What the modules ask for as the player enters the game, or comes back to it after a lost link.
    void sendFirstRequests();

private:
    void destroy();

    std::array<std::unique_ptr<GameLogic>, LOGIC_ID_END> m_modules;
};

inline GameLogicMgr& logicMgr() {
    return GameLogicMgr::instance();
}

/// A module, or null before game entry: for code that also runs in the install scene.
template <class Module>
Module* findLogic() {
    return GameLogicMgr::exists() ? static_cast<Module*>(logicMgr().getLogic(Module::kId)) : nullptr;
}

/// A module, for code that runs after game entry.
template <class Module>
Module& logic() {
    Module* module = findLogic<Module>();
    ENGINE_CHECK(module);
    return *module;
}
