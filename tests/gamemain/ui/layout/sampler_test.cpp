// The sample pack's layout of every node type, in the real GL context. What is drawn is left in the preset's
// build folder, as "sampler*.png".

#include "tags/sampler.h"

#include <gmock/gmock.h>

#include "engine/controls/slider.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/misses.h"
#include "engine/scene/progress_bar.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/layout/layout_loader.h"
#include "gamemain/ui/node_copy.h"
#include "gamemain/ui/node_handle.h"
#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/ui/widgets/card_sprite.h"
#include "gamemain/ui/widgets/number_image_button.h"
#include "gamemain/ui/widgets/scroll_label.h"
#include "gamemain/ui/widgets/touch_text_field.h"
#include "hosts/desktop/display.h"
#include "tests/support/paths.h"
#include "tests/support/picture_stage.h"

namespace {

using namespace tags::sampler;

constexpr char kPortrait[] = "image/icon/card/c31.png";

// Members are built in the order they are declared and destroyed in reverse, so the display, and
// its GL context with it, is there before the stage and outlives every node in it.
class Sampler : public testing::Test {
protected:
    // A failed assertion here ends the set-up, and gtest then skips the test's body. The pack is
    // linked before the layout is read. The values set below give the bar, slider and fields
    // something to show.
    void SetUp() override {
        ASSERT_TRUE(display);
        world.linkSamplePack();
        root = LayoutLoader().readLayoutFile("layout/xhdpi/sampler.layout.xml");
        ASSERT_TRUE(root);
        world.scene().addChild(root);
        fillButtonsAndCards();
        find<engine::ProgressBar>(kProgress).setPercentage(70);
        find<engine::Slider>(kSlider).setValue(90);
        find<ScrollLabel>(kScrolling).setString("Drag this line sideways, for it is far too long");
        find<TouchTextFieldTTF>(kPassword).setText("密码");
        find<TouchTextFieldTTF>(kField).setText("天下第一");
    }
    // Whatever the recorder has gathered by the end fails the test, even where all its own
    // expectations held.
    void TearDown() override { EXPECT_THAT(misses.take(), testing::IsEmpty()); }

    // A missing tag and a node of another type both end as null, since dynamic_cast passes null
    // through. The throw is needed because a reference is returned, and gtest reports it as a
    // failure that names the tag.
    template <class T = engine::Node>
    T& find(int tag) {
        T* node = dynamic_cast<T*>(getNodeByID_impl(*root, tag));
        if (!node) throw std::runtime_error("no such node: " + std::to_string(tag));
        return *node;
    }

    void fillButtonsAndCards() {
        find<engine::Button>(kDisabled).setEnabled(false);
        find<CardSprite>(kCard).loadFile(kPortrait);
        for (const int tag : {kCardButton, kNumberButton, kSmallButton}) {
            find<engine::Button>(tag).setBackground(engine::NineSlice::fromFile(kPortrait));
        }
        // CardMarks is reached by a cast from the node, so one loop serves both the sprite and the
        // buttons.
        for (const int tag : {kCardButton, kSmallButton, kCard}) {
            find<CardMarks>(tag).setCardStar(5);
            find<CardMarks>(tag).setCardQuality(3);
        }
        find<CardButton>(kCardButton).setCardLev(42);
        find<CardButton>(kSmallButton).setWuxingValue(2);
        find<CardSprite>(kCard).setEquipLev(7);
        find<CardSprite>(kCard).setRenderMode(CardSprite::RENDER_MODE_GRAY);
        find<NumberImageButton>(kNumberButton).setNumberValue(128);
        find<NumberImageButton>(kNumberButton).setItemStar(4);
    }

    // value() throws when no frame could be captured. The pixels are returned as they were drawn,
    // so comparing two frames doesn't depend on the PNG files.
    engine::Image draw(const std::string& name) {
        engine::Image frame = display->capture(world.engine()).value();
        const auto png = engine::encodePng(frame);
        support::writeFile(paths::build() / (name + ".png"), std::string(png.begin(), png.end()));
        return frame;
    }

    std::unique_ptr<desktop::Display> display =
        desktop::Display::open(GameStage::getCurrStandardScreenSize(), desktop::Display::Mode::Offscreen);
    support::PictureStage world;
    engine::MissRecorder misses;
    engine::NodePtr root;
};

TEST_F(Sampler, ACopyLooksLikeItsOriginal) {
    draw("sampler");
    // These three are taken out before the reference picture is drawn, so the comparison covers
    // only the nodes that remain.
    for (const int tag : {kSlider, kSwitch, kMenu}) find(tag).removeFromParent();
    const engine::Image original = draw("sampler_template");

    // The original is hidden before it is copied, so the last picture can show only the copy. The
    // copy must come out visible from a hidden source, or the pixels would differ.
    root->setVisible(false);
    world.scene().addChild(copyNode(*root));
    EXPECT_TRUE(draw("sampler_copy").pixels == original.pixels);
}

TEST_F(Sampler, EachControlTakesATapAtItsMiddle) {
    for (const int tag :
         {kButton, kCardButton, kNumberButton, kSmallButton, kSlider, kSwitch, kTouchLayer, kDrag}) {
        world.tap(find(tag).worldBoundingBox().center());
        // Contains lets other nodes claim the same tap as well; the tapped control just has to be
        // among them.
        EXPECT_THAT(engine::touches().lastClaimants(), testing::Contains(engine::shared(find(tag)))) << tag;
    }
    // The tap goes to the middle of the password field's parent, not of the field itself. The
    // typed digit is then appended to the text from the set-up, and the real text is compared, not
    // what is displayed.
    world.tap(find(kPassword).parent()->worldBoundingBox().center());
    world.engine().insertText("1");
    EXPECT_EQ(find<TouchTextFieldTTF>(kPassword).getRealText(), "密码1");
}

}  // namespace
