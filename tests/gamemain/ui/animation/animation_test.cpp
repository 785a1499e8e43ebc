#include "engine/scene/animation.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "gamemain/stage/game_scene.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/animation/animation_mgr.h"
#include "gamemain/ui/animation/character.h"
#include "tests/support/picture_stage.h"

namespace {

using engine::Point;
using engine::Size;

constexpr char kFrame[] = "<KeyFrame SrcFile='a.png'/>";

std::string animation(std::string_view name, int frameCount, std::string_view frames) {
    return fmt::format(
        "<Animation Name='{}'><DelayPerUnit Value='0.1'/><FrameCount Value='{}'/>"
        "<Frames>{}</Frames></Animation>",
        name, frameCount, frames);
}

class Animations : public testing::Test {
protected:
    Animations() { world.addPicture("a.png", 50, 40); }

    void addFile(const std::string& name, const std::string& body) {
        world.host().addFile("animation/xhdpi/" + name, "<AnimateEntity Name='" + name + "'>" + body);
    }

    support::PictureStage world;
    AnimationMgr manager;
};

TEST_F(Animations, ReadsTheCountedFramesThatHaveAPicture) {
    addFile("spark",
            animation("Action", 3,
                      std::string("<KeyFrame SrcFile='a.png' Size='1,1' Offset='3,-4' OrigSize='90,80'/>"
                                  "<Other/><KeyFrame SrcFile='missing.png'/>") +
                          kFrame + kFrame) +
                animation("None", -1, kFrame) + "<Animation Name='Cut'><Frames><KeyFr");
    const engine::AnimationPtr spark = manager.findAnimation("spark");
    ASSERT_TRUE(spark);
    ASSERT_EQ(spark->frames.size(), 2u);
    EXPECT_EQ(spark->frames[0].textureRect.size, (Size{50, 40}));
    EXPECT_EQ(spark->frames[0].offset, (Point{3, -4}));
    EXPECT_EQ(spark->frames[0].untrimmedSize, (Size{90, 80}));
    EXPECT_EQ(spark->frames[1].untrimmedSize, (Size{50, 40}));
    for (const char* name : {"None", "Cut"})
        EXPECT_TRUE(manager.findAnimation("spark", name)->frames.empty());

    addFile("bare", "</AnimateEntity>");
    world.host().addFile("animation/xhdpi/junk", "\xFF no XML");
    for (const char* file : {"bare", "junk", "missing"})
        EXPECT_FALSE(manager.loadAnimateEntity(file)) << file;
}

TEST_F(Animations, APurgeDropsWhatIsNeitherPermanentNorInUse) {
    for (const std::string file : {"kept", "used", "idle"}) {
        addFile(file, animation("Action", 1, kFrame));
        manager.loadAnimateEntity(file, file == "kept");
    }
    world.frames(1, 29'999);
    manager.isAnimateEntityLoaded("used");
    world.frames(1, 1);
    manager.releaseAnimateEntityTemporary();
    EXPECT_TRUE(engine::animations().find("kept/Action"));
    EXPECT_TRUE(engine::animations().find("used/Action"));
    EXPECT_FALSE(engine::animations().find("idle/Action"));
    EXPECT_TRUE(manager.findAnimation("idle"));
}

TEST_F(Animations, TheHeroIsHeardRunningAndKeepsHisShadow) {
    world.addPicture(Character::kCardShadow, 20, 10);
    world.host().addFile("config/etc/soundlist.csv", "id,file\r\n7,run.mp3\r\n");
    world.host().addFile("sound/run.mp3", "-");
    SoundSystem sounds;
    sounds.init();
    GameStage scenes;
    struct SceneWithoutWindows : GameScene {
        void onEnter() override {}
    };
    scenes.addScene(SCENE_MAIN, std::make_unique<SceneWithoutWindows>());
    scenes.switchScene(SCENE_MAIN);
    addFile("hero", animation("Run", 1, kFrame) + animation("Idle", 1, kFrame));
    manager.loadAnimateEntity("hero");
    const auto onMap = [&] {
        std::vector<Point> places;
        for (const auto& layer : scenes.getCurrScene()->getSceneNode()->children()) {
            for (const auto& node : layer->children()) places.push_back(node->position());
        }
        return places;
    };

    auto hero = std::make_unique<Player>("hero", 0);
    hero->setSpriteDefaultSize({50, 40});
    hero->setShadowOffset({35, 4});
    hero->setZoom(0.5f);
    EXPECT_THAT(onMap(), testing::ElementsAre(Point{5, -8}, Point{0, 0}));

    world.host().audio().take();
    hero->doAnimation("Run", true);
    hero->actionMoveTo(0.5f, 100, 200);
    world.frames(30);
    EXPECT_THAT(onMap(), testing::ElementsAre(Point{105, 192}, Point{100, 200}));
    EXPECT_FALSE(hero->doAnimation("Fly", true));
    EXPECT_THAT(world.host().audio().take(), testing::ElementsAre(testing::HasSubstr("run.mp3")));
    hero->doAnimation("Idle", true);
    EXPECT_THAT(world.host().audio().take(), testing::ElementsAre("stopEffect 1", "stopAllEffects"));

    hero.reset();
    EXPECT_THAT(onMap(), testing::IsEmpty());
}

}  // namespace
