/*
 * Creates two modules in reverse order of their ids and records which hook reaches which. Each
 * module writes its id for a frame and the negative id for entering the scene, so a single list
 * shows both order and hook.
 */
#include "gamemain/logic/game_logic.h"

#include <gmock/gmock.h>

namespace {

template <LogicId Id>
struct Module : GameLogic {
    static constexpr LogicId kId = Id;

    void onFrameTimer() override { calls->push_back(Id); }
    void onEnterGameScene() override { calls->push_back(-Id); }

    std::vector<int>* calls = nullptr;
};

TEST(Modules, HooksRunInIdOrderWhateverTheOrderOfCreation) {
    // With no manager alive, the lookup gives null.
    EXPECT_EQ(findLogic<Module<LOGIC_FIGHT>>(), nullptr);
    std::vector<int> calls;
    GameLogicMgr modules;
    modules.create<Module<LOGIC_ACTIVE_EGG>>().calls = &calls;
    modules.create<Module<LOGIC_CONN_MGR>>().calls = &calls;

    modules.onBeforeFrame();
    modules.onEnterGameScene();
    EXPECT_THAT(calls, testing::ElementsAre(1, 26, -1, -26));
    EXPECT_EQ(logic<Module<LOGIC_CONN_MGR>>().calls, &calls);
    // Unused ids and ids out of range both give null.
    for (const int id : {-1, 0, 2, 27}) EXPECT_EQ(modules.getLogic(id), nullptr) << id;
}

}  // namespace
