// Whatever an animation file holds, it can be read, and its animations can be played.

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/scene/animation.h"
#include "engine/scene/sprite.h"
#include "gamemain/ui/animation/animation_loader.h"
#include "tests/support/picture_stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Stage and picture are built once and serve later inputs too, so what an input adds has to be
    // gone again before the return.
    static support::PictureStage stage;
    [[maybe_unused]] static const bool once = (stage.addPicture("a.png", 50, 40), true);

    stage.host().addFile("input.ani.xml", {reinterpret_cast<const char*>(data), size});
    for (const std::string& name :
         AnimationLoader::loadAnimationFromXmlFile("input.ani.xml").animationNames) {
        stage.add<engine::Sprite>()->run(engine::forever(engine::animate(engine::animations().find(name))));
    }
    stage.frames(3);

    // The sprites run actions made from the animations, so they leave first. The animation store
    // outlives the call, and a leftover name could otherwise answer for the next input.
    stage.scene().removeAllChildren();
    engine::animations().clear();
    stage.host().clearConsole();
    return 0;
}
