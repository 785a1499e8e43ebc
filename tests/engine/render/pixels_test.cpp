// What the real GL context shows.

#include <gmock/gmock.h>

#include "engine/controls/scroll_view.h"
#include "engine/render/renderer.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/progress_bar.h"
#include "engine/text/label.h"
#include "hosts/desktop/display.h"
#include "tests/support/stage.h"

namespace {

using namespace engine;

constexpr Size kScreen{100, 100};
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kLit = 0xFFFFFF, kUnlit = 0;

/// An opaque texture of `columns` x `rows` square cells, given from the top left.
TexturePtr cells(int columns, const std::vector<uint32_t>& colours, int side = 10) {
    // The number of colours should be a multiple of the columns, since the division drops an
    // incomplete row. Four colours in two columns give 20 x 20 pixels.
    Image image({columns * side, static_cast<int>(colours.size()) / columns * side, PixelFormat::Rgb});
    auto byte = image.pixels.begin();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color colour = Color::fromRgb(colours[y / side * columns + x / side]);
            for (const uint8_t channel : {colour.r, colour.g, colour.b}) *byte++ = channel;
        }
    }
    return std::make_shared<Texture>(std::move(image));
}

// Compares channel by channel, because blending on the GPU may round differently. Comparing the
// packed numbers would make a difference of one in red look huge.
MATCHER_P(IsAbout, rgb, "") {
    const Color shown = Color::fromRgb(arg), wanted = Color::fromRgb(rgb);
    *result_listener << "the pixel is 0x" << std::hex << arg;
    return std::abs(shown.r - wanted.r) <= 2 && std::abs(shown.g - wanted.g) <= 2 &&
           std::abs(shown.b - wanted.b) <= 2;
}

class Pixels : public testing::Test {
protected:
    // An ASSERT inside a helper leaves just that helper, so its caller has to check for the
    // failure to stop the test.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openContext()); }

    void openContext() {
        // The old display is destroyed before the new one opens, so that the two contexts do not
        // exist side by side.
        display.reset();
        display = desktop::Display::open(kScreen, desktop::Display::Mode::Offscreen);
        ASSERT_TRUE(display);
    }

    /// Adds a node with its lower left corner at the point.
    template <class T, class... Args>
    std::shared_ptr<T> put(Point corner, Args&&... args) {
        auto node = stage.add<T>(std::forward<Args>(args)...);
        // Without this the position would mean the anchor point, and the coordinates in the tests
        // would be off by part of the node's size.
        node->setIgnoreAnchor(true);
        node->setPosition(corner);
        return node;
    }

    // The captured frame is what at() reads, so a change to the stage shows up there only after
    // another draw.
    void draw() { frame = display->capture(stage.engine()).value(); }

    uint32_t at(int x, int y) const {
        // The rows of the frame run from the top while y counts from the bottom. In a frame of 100
        // x 100, the point (5, 5) is in row 94 and starts at byte (94 * 100 + 5) * 3 = 28215. The
        // point must lie inside the frame.
        const uint8_t* pixel = &frame.pixels[((frame.height - 1 - y) * frame.width + x) * 3];
        return Color{pixel[0], pixel[1], pixel[2]}.rgb();
    }

    support::Stage stage{kScreen};
    std::unique_ptr<desktop::Display> display;
    Image frame;
};

TEST_F(Pixels, BlendsTintsAndGrays) {
    const TexturePtr white = cells(1, {kLit});
    Image veil({1, 1, PixelFormat::Rgba});
    // The colour is already multiplied by its alpha, so the blend adds 128 red to 127 / 255 of the
    // blue below, which gives 0x80007F.
    veil.pixels = {128, 0, 0, 128};

    put<ColorLayer>({0, 0}, Color::fromRgb(kBlue), kOpaque, Size{100, 10});
    put<Sprite>({0, 0}, white)->setOpacity(128);
    put<Sprite>({20, 0}, std::make_shared<Texture>(veil))->stretchTo({10, 10});
    put<Sprite>({40, 0}, white)->setColor({255, 128, 0});
    put<Sprite>({60, 0}, white)->setProgram(ShaderProgram::Gray);
    draw();

    EXPECT_THAT(at(5, 5), IsAbout(0x8080FF));
    EXPECT_THAT(at(25, 5), IsAbout(0x80007F));
    EXPECT_THAT(at(45, 5), IsAbout(0xFF8000));
    EXPECT_THAT(at(65, 5), IsAbout(0x575757)) << "0.34 of white";
}

TEST_F(Pixels, FlipsCropsAndOrders) {
    const TexturePtr quarters = cells(2, {kRed, kGreen, kBlue, kLit});
    put<Sprite>({0, 0}, quarters);
    put<Sprite>({20, 0}, quarters)->setFlippedX(true);
    put<Sprite>({40, 0}, quarters)->setFlippedY(true);
    // The rectangle reaches 20 pixels past the right edge of the texture. The sprite keeps the
    // full width of 30, but just the first 10 columns have something to show.
    const auto tooWide = put<Sprite>({60, 0}, quarters, Rect{{10, 0}, {30, 10}});
    const auto bar = put<ProgressBar>({0, 30}, std::make_shared<Sprite>(quarters));
    // A quarter of 20 pixels is 5, so x = 3 is filled and x = 7 is not.
    bar->setPercentage(25);
    const auto parent = put<Sprite>({50, 30}, cells(1, {kRed}));
    // The negative z puts the child behind its parent: it shows at x = 65 but is covered at x =
    // 55.
    parent->addChild(std::make_shared<ColorLayer>(kWhite, kOpaque, Size{20, 10}), -1);
    draw();

    EXPECT_THAT((std::array{at(5, 15), at(25, 15), at(45, 15)}), testing::ElementsAre(kRed, kGreen, kBlue));
    EXPECT_EQ(tooWide->contentSize().width, 30);
    EXPECT_THAT((std::array{at(65, 5), at(80, 5)}), testing::ElementsAre(kGreen, kUnlit));
    EXPECT_THAT((std::array{at(3, 45), at(7, 45)}), testing::ElementsAre(kRed, kUnlit));
    EXPECT_THAT((std::array{at(55, 35), at(65, 35)}), testing::ElementsAre(kRed, kLit));
}

TEST_F(Pixels, ANineSliceKeepsItsCorners) {
    const auto panel =
        put<NineSlice>({0, 0}, cells(3, {kRed, kGreen, kRed, kGreen, kBlue, kGreen, kRed, kGreen, kRed}));
    // The corners stay 10 pixels wide while the edges and the middle stretch, so (20, 20) is in
    // the blue middle. Stretched as a whole, each cell becomes 30 pixels wide, and the same point
    // falls in a red corner.
    panel->setContentSize({90, 90});
    draw();
    EXPECT_THAT((std::array{at(5, 5), at(85, 85), at(20, 5), at(20, 20)}),
                testing::ElementsAre(kRed, kRed, kGreen, kBlue));

    panel->setStretchWhole(true);
    draw();
    EXPECT_EQ(at(20, 20), kRed);
}

TEST_F(Pixels, AScrollViewClipsAndSubmitsOnlyWhatItShows) {
    const auto view = put<ScrollView>({20, 20}, Size{40, 35});
    const TexturePtr green = cells(1, {kGreen});
    for (int row = 0; row < 100; ++row) {
        auto sprite = std::make_shared<Sprite>(green);
        sprite->setPosition({5, 10.0f * static_cast<float>(row)});
        view->addChild(sprite);
    }
    view->setContentSize({40, 1000});
    // The view now shows heights 502 to 537 of its content. The sprites are centred on multiples
    // of 10, so rows 50 to 54 reach into that range, which makes the five quads. They share one
    // texture and therefore one batch.
    view->setOffset({0, -502});
    draw();

    EXPECT_THAT((std::array{at(25, 19), at(25, 20), at(25, 54), at(25, 55)}),
                testing::ElementsAre(kUnlit, kGreen, kGreen, kUnlit));
    EXPECT_EQ(renderer().drawList().quadCount(), 5U);
    EXPECT_EQ(renderer().drawList().batches().size(), 1U);
}

TEST_F(Pixels, ARebuiltContextShowsTheSamePicture) {
    const std::vector<uint8_t> file = encodePng(*cells(2, {kRed, kGreen})->pixels());
    stage.host().addFile("a.png", std::string(file.begin(), file.end()));
    // The three nodes cover a picture from a file, one made in memory with a special program, and
    // drawn text, which must each find their way into the new context.
    put<Sprite>({0, 0})->loadFile("a.png");
    put<Sprite>({30, 0}, cells(1, {kLit}))->setProgram(ShaderProgram::Gray);
    put<Label>({0, 40}, "一 ink", TextStyle{.fontSize = 36});
    draw();
    const Image before = frame;
    EXPECT_EQ(at(15, 5), kGreen);
    // The column crosses the middle of the first character, which is one flat stroke. Without this
    // check and the one before it, two blank frames would also pass as equal.
    int strokeRows = 0;
    for (int y = 40; y < 90; ++y) strokeRows += at(18, y) == kLit;
    EXPECT_THAT(strokeRows, testing::AllOf(testing::Gt(0), testing::Lt(5))) << "the one stroke of 一";

    ASSERT_NO_FATAL_FAILURE(openContext());
    // The engine is told after the new context is open and before the next draw, so that it
    // uploads its textures and programs anew.
    stage.engine().contextRebuilt();
    draw();
    EXPECT_EQ(frame.pixels, before.pixels);
}

TEST_F(Pixels, PicturesLongestUndrawnLeaveTheGpuFirstAndComeBackWhenShown) {
    const std::vector<uint8_t> file = encodePng(*cells(2, {kRed, kGreen})->pixels());
    stage.host().addFile("a.png", std::string(file.begin(), file.end()));
    const auto a = put<Sprite>({0, 0});
    a->loadFile("a.png");
    const auto b = put<Sprite>({30, 0}, cells(2, {kBlue, kBlue}));
    const auto c = put<Sprite>({60, 0}, cells(2, {kLit, kLit}));
    constexpr size_t kPicture = 20 * 10 * 3;
    // Room for two undrawn pictures of 600 bytes. While c is on screen, a and b fit exactly; once
    // c is hidden too, three are undrawn and a has to go.
    renderer().setTextureBudget(2 * kPicture);

    const auto showOnly = [&](const std::shared_ptr<Sprite>& shown) {
        for (const auto& sprite : {a, b, c}) sprite->setVisible(sprite == shown);
        draw();
    };
    showOnly(a);
    showOnly(b);
    showOnly(c);
    EXPECT_EQ(renderer().textureBytes(), 3 * kPicture) << "what is undrawn may stay up to the budget";
    // No sprite equals a null pointer, so this draws a frame with the three of them hidden.
    showOnly(nullptr);
    EXPECT_EQ(renderer().textureBytes(), 2 * kPicture) << "the picture longest undrawn goes first";

    showOnly(a);
    EXPECT_EQ(at(5, 5), kRed);
    EXPECT_EQ(at(15, 5), kGreen);
    EXPECT_EQ(renderer().textureBytes(), 3 * kPicture);

    renderer().setTextureBudget(0);
    for (const auto& sprite : {a, b, c}) sprite->setVisible(true);
    draw();
    draw();
    EXPECT_EQ(renderer().textureBytes(), 3 * kPicture) << "what the last frame drew always stays";
    EXPECT_EQ(at(35, 5), kBlue);

    // With no limit in force, the undrawn a and b stay after this frame, and their absence at the
    // end can come only from the purge.
    renderer().setTextureBudget(SIZE_MAX);
    showOnly(c);
    renderer().purgeUndrawnTextures();
    showOnly(c);
    EXPECT_EQ(renderer().textureBytes(), kPicture) << "a purge keeps only what is on screen";
}

TEST_F(Pixels, Etc1BlocksLookAsTheyDecode) {
    // Six columns need two blocks of four, so the data is 16 bytes long and the last two columns
    // of the second block lie outside the picture.
    Image blocks({6, 4, PixelFormat::Etc1});
    for (size_t i = 0; i < blocks.pixels.size(); ++i) blocks.pixels[i] = static_cast<uint8_t>(i * 37 + 64);
    put<Sprite>({0, 0}, std::make_shared<Texture>(blocks));
    put<Sprite>({10, 0}, std::make_shared<Texture>(decompressEtc1(blocks)));
    draw();

    // Guards against a flat picture, for which the comparison below would prove little.
    EXPECT_NE(at(0, 0), at(5, 3));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) EXPECT_THAT(at(x, y), IsAbout(at(x + 10, y))) << x << "," << y;
    }
}

}  // namespace
