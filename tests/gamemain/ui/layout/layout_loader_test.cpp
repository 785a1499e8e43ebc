#include "gamemain/ui/layout/layout_loader.h"

#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/controls/menu.h"
#include "engine/scene/sprite.h"
#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/widgets/scroll_label.h"
#include "gamemain/ui/widgets/touch_text_field.h"
#include "tests/support/picture_stage.h"

namespace {

using engine::Node;
using engine::Point;
using engine::Size;

/// A "Window" element; the properties are given as "Name=Value;Name=Value".
std::string window(std::string_view type, const std::string& properties = {},
                   std::string_view children = {}) {
    std::string xml = fmt::format("<Window Type='{}'>", type);
    std::istringstream list(properties);
    for (std::string name, value; std::getline(list, name, '='); value.clear()) {
        std::getline(list, value, ';');
        xml += fmt::format("<Property Name='{}' Value='{}'/>", name, value);
    }
    return xml.append(children).append("</Window>");
}

/// The tags of a node's descendants, as "1(2 3) 4".
std::string outline(const Node& node) {
    std::string text;
    for (const engine::NodePtr& child : node.children()) {
        if (child->isInternal()) continue;
        text += (text.empty() ? "" : " ") + std::to_string(child->tag());
        if (const std::string inner = outline(*child); !inner.empty()) text += "(" + inner + ")";
    }
    return text;
}

class Layout : public testing::Test {
protected:
    Layout() { stage.addPicture("a.png", 50, 40); }

    /// Loads one element inside a layer of 200 x 100.
    template <class T = Node>
    T& load(std::string_view type, const std::string& properties = {}) {
        root =
            loader.readLayout("<L>" + window("Layer", "SizeAbso=200,100", window(type, properties)) + "</L>");
        return dynamic_cast<T&>(*root->children().at(0)->children().at(0));
    }

    support::PictureStage stage{Size{480, 800}};
    LayoutLoader loader;
    engine::NodePtr root;
};

TEST_F(Layout, PlacesAndSizesNodes) {
    const struct {
        const char* type;
        const char* properties;
        Point position;
        Size size;
    } cases[] = {
        {"Layer", "", {0, 0}, {720, 1280}},
        {"Layer", "PosScale=0.5;WidthScale=0.25", {360, 0}, {180, 1280}},
        {"Layer", "PosAbso=10 ,20;SizeAbso= 30, 40px", {10, 0}, {30, 40}},
        {"Layer", "PosAbso=1,2;LeftAbso=9;PosScale=1,1;SizeScale=.5,.25;SizeAbso=3,4", {1, 2}, {360, 320}},
        {"Layer", "LeftScale=0.5;BottomAbso=-7;HeightAbso=5;HeightAbso=6;widthabso=1", {360, -7}, {720, 6}},
        {"Layer", "WidthScale=", {0, 0}, {480, 1280}},
        {"Label", "PosAbso=10,20;SizeAbso=9,9;VertAligned=Top;HorizAligned=Center", {110, 120}, {9, 9}},
        {"Label", "PosScale=0.5,0;SizeAbso=9,9;VertAligned=Center;HorizAligned=Right", {560, 50}, {9, 9}},
        {"TextButton", "PosAbso=10,20;SizeAbso=9,9;VertAligned=Top;BackgroundImage=a.png", {10, 220}, {9, 9}},
        {"CardButton", "PosAbso=10,20;VertAligned=Center;BackgroundImage=a.png", {10, 120}, {50, 40}},
        {"StaticImage", "Image=a.png;WidthScale=0.5", {0, 0}, {50, 40}},
        {"CardImage", "Image=a.png;WidthAbso=100", {0, 0}, {100, 40}},
        {"StaticImage", "Image=missing.png;SizeAbso=8,9", {0, 0}, {8, 9}},
        {"TouchTextInput", "SizeAbso=300,40;Text=a", {0, 0}, {300, 40}},
        {"Container", "PosAbso=1,2;SizeAbso=3,4", {0, 0}, {720, 1280}},
    };
    for (const auto& each : cases) {
        const Node& node = load(each.type, each.properties);
        EXPECT_EQ(node.position(), each.position) << each.properties;
        EXPECT_EQ(node.contentSize(), each.size) << each.properties;
    }
}

TEST_F(Layout, ReadsColoursFlagsAndPriorities) {
    const auto& picture = load<engine::Sprite>(
        "StaticImage", "Image=a.png;SizeAbso=100,100;Color=16711680;Alpha=300;FlipX=True;IgnoreAnchor=TRUE");
    EXPECT_EQ(picture.drawnRect().size, (Size{100, 100}));
    EXPECT_EQ(picture.color().rgb(), 0xFF0000u);
    EXPECT_EQ(picture.opacity(), 44);
    EXPECT_TRUE(picture.isFlippedX());
    EXPECT_FALSE(picture.ignoresAnchor());

    EXPECT_EQ(load("Label", "Color=0xFF0000").color(), engine::kBlack);
    EXPECT_EQ(load<ScrollLabel>("ScrollLabel").label().color(), engine::kBlack);
    const auto& button = load<engine::Button>("NumberButton", "Color=0;FontSize=big;TouchPriority=3");
    EXPECT_EQ(button.titleColor(), engine::kWhite);
    EXPECT_EQ(button.titleStyle().fontSize, 20);
    EXPECT_EQ(button.touchPriority(), 3);

    EXPECT_EQ(load<LayerEvent>("LayerEvent", "TouchPriority=-4").touchPriority(), -4);
    EXPECT_EQ(load<engine::ScrollView>("ScrollView", "TouchPriority=-4").touchPriority(), 1);
    EXPECT_FALSE(load<TouchTextFieldTTF>("TouchTextInput", "Password=True").getIsPasswordMode());
}

TEST_F(Layout, SizesAScrollViewsContentAndView) {
    const std::string sizes = "ScrollContentSize=10,500;ScrollViewSize=10,50";
    const auto& apart = load<engine::ScrollView>("ScrollView", sizes);
    EXPECT_EQ(apart.contentSize(), (Size{10, 500}));
    EXPECT_EQ(apart.viewSize(), (Size{10, 50}));
    const auto& alike = load<engine::ScrollView>("ScrollView", sizes + ";SizeAbso=30,40");
    EXPECT_EQ(alike.contentSize(), (Size{30, 40}));
    EXPECT_EQ(alike.viewSize(), (Size{30, 40}));

    const auto& line = load<ScrollLabel>("ScrollLabel", "SizeAbso=30,40;Text=far too long for it");
    EXPECT_EQ(line.viewSize(), (Size{30, 40}));
    EXPECT_EQ(line.contentSize(), line.label().contentSize());
}

TEST_F(Layout, AMenuItemsFontServesTheNextItem) {
    EXPECT_EQ(load<engine::TextMenuItem>("MenuItemFont", "FontSize=50").label().style().fontSize, 32);
    EXPECT_EQ(load<engine::TextMenuItem>("MenuItemFont").label().style().fontSize, 50);
}

TEST_F(Layout, BuildsWhatCanBeMadeOutOfADamagedFile) {
    const std::string one = window("Layer", "WindowID=1st", window("Label", "WindowID=2"));
    const std::string three = window("Layer", "WindowID=3;ZOrder=-1");
    const std::pair<std::string, const char*> cases[] = {
        {"<L>" + one + three + "</L>", "3 1(2)"},
        {"<L>" + window("layer", "WindowID=9", three) + "<Window/><Other>" + three + "</Other>" + one +
             "</L>",
         "1(2)"},
        {"<L>" + window("TouchTextInput", "WindowID=4", three) + "</L>", "4"},
        {"<?xml version='1.0' encoding='gbk'?><L>" + one + "<Window Type='Lay", "1(2)"},
        {"<L>" + window("Label", "WindowID=5;Text=\xFF\xE5;FontSize=1e30;SizeAbso=-5,99999999999") + "</L>",
         "5"},
        {"<L>" + window("Slider", "WindowID=6;SliderMaxValue=-1e38;SliderTrackImage=none") + "</L>", "6"},
    };
    for (const auto& [document, tags] : cases) {
        root = loader.readLayout(document);
        ASSERT_TRUE(root) << document;
        EXPECT_EQ(outline(*root), tags) << document;
    }

    std::string bottomless = "<L>";
    for (int level = 0; level < 10'000; ++level) bottomless += "<Window Type='Layer'>";
    EXPECT_TRUE(loader.readLayout(bottomless));
    for (const char* hopeless : {"", "no XML", "<?xml version='1.0'?>"})
        EXPECT_FALSE(loader.readLayout(hopeless));

    EXPECT_FALSE(loader.readLayoutFile("missing.layout.xml"));
    EXPECT_EQ(stage.host().countLogged("missing.layout.xml cannot open file"), 1);
    EXPECT_EQ(stage.host().countLogged("complate"), 0);

    // The log names the file where the lookup found it.
    stage.host().addFile("found.layout.xml", "<L/>");
    EXPECT_TRUE(loader.readLayoutFile("found.layout.xml"));
    const auto found = std::filesystem::path(stage.host().layout.packages.front()) / "found.layout.xml";
    EXPECT_EQ(stage.host().countLogged(found.string() + " complate!"), 1);
}

}  // namespace
