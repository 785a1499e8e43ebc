// Whatever a layout file holds, its tree can be built, copied, shown and touched.

#include "gamemain/ui/layout/layout_loader.h"
#include "gamemain/ui/node_copy.h"
#include "tests/support/picture_stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static support::PictureStage stage;
    [[maybe_unused]] static const bool once = (stage.addPicture("a.png", 50, 40), true);

    if (const auto root = LayoutLoader().readLayout({reinterpret_cast<const char*>(data), size})) {
        stage.scene().addChild(root);
        // The copy is taken from the finished tree and put beside it, so both are in the scene for
        // the touches and frames below.
        stage.scene().addChild(copyNode(*root));
        stage.tap({10, 10});
        // The tap comes first, so that a text field at that point can have the focus by now.
        stage.engine().insertText("天下第一");
        stage.swipe({10, 10}, {200, 300});
        stage.frames(2);
        stage.scene().removeAllChildren();
    }
    stage.host().clearConsole();
    return 0;
}
