/*
 * Holds the table that maps a layout's "Type" names to the functions that build such nodes. The
 * loader calls a row's creation step first, then applies the properties, builds the children and
 * runs the finishing step. After the node has joined its parent and part of the properties has
 * been applied again, the settling step adapts the node to its final size. Values that have no
 * effect of their own, such as texts, fonts and picture files, are read from the element by these
 * steps.
 */
#include "gamemain/ui/layout/layout_node_types.h"

#include <algorithm>

#include "engine/controls/menu.h"
#include "engine/controls/switch.h"
#include "engine/scene/progress_bar.h"
#include "engine/text/bitmap_label.h"
#include "gamemain/shared/parse_number.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/layout/layout_values.h"
#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/ui/widgets/card_sprite.h"
#include "gamemain/ui/widgets/control_slider_scroll.h"
#include "gamemain/ui/widgets/drag_layer.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/widgets/number_image_button.h"
#include "gamemain/ui/widgets/rich_label.h"
#include "gamemain/ui/widgets/scroll_label.h"
#include "gamemain/ui/widgets/touch_text_field.h"

namespace {

using engine::Node;
using engine::NodePtr;
using std::make_shared;
using enum LayoutProp;

constexpr float kFallbackButtonFontSize = 20;
constexpr char kSwitchFont[] = "fonts/FZPangWa-M18S.ttf";
constexpr float kSwitchFontSize = 24;

/// Null when the property is empty or its file cannot be loaded.
std::shared_ptr<engine::Sprite> picture(const LayoutElement& element, LayoutProp file) {
    return engine::Sprite::fromFile(element.properties[file]);
}

/// `style` in the element's font.
engine::TextStyle withFont(const LayoutElement& element, engine::TextStyle style = {}) {
    // Only name and size are replaced; alignments and the rest of the given style stay.
    style.fontName = element.properties[FontName];
    style.fontSize = parseFloat(element.properties[FontSize]);
    return style;
}

float wholeFontSize(const LayoutElement& element) {
    return static_cast<float>(parseInt(element.properties[FontSize]));
}

// Creation

template <class Kind>
NodePtr create(const LayoutElement&) {
    return make_shared<Kind>();
}

NodePtr createContainer(const LayoutElement&) {
    return createLayoutContainer();
}

NodePtr createLabel(const LayoutElement&) {
    // Bottom holds when the layout gives no TextVertAligned, because an empty property is skipped
    // and leaves this style alone.
    return make_shared<engine::Label>("", engine::TextStyle{.vertical = engine::VerticalAlignment::Bottom});
}

NodePtr createTouchTextInput(const LayoutElement& element) {
    return make_shared<TouchTextFieldTTF>("", engine::TextStyle{kLayoutFont, wholeFontSize(element)});
}

NodePtr createMenuItemFont(const LayoutElement& element) {
    // The item starts with the font left by the text menu item finished before it, not with its
    // own. With the loader's initial size of 32 and a first item of FontSize 20, the first is
    // created at 32 and the second at 20.
    return make_shared<engine::TextMenuItem>("", element.menuItemFont);
}

NodePtr createProgressTimer(const LayoutElement& element) {
    return make_shared<engine::ProgressBar>(picture(element, Image));
}

NodePtr createSlider(const LayoutElement& element) {
    const LayoutPropertySet& files = element.properties;
    return make_shared<ControlSliderScroll>(files[SliderTrackImage], files[SliderProgressImage],
                                            files[SliderThumbImage]);
}

NodePtr createSwitch(const LayoutElement& element) {
    const engine::TextStyle style{kSwitchFont, kSwitchFontSize};
    return make_shared<engine::Switch>(
        engine::Switch::Parts{.mask = picture(element, SwitchMaskImage),
                              .on = picture(element, SwitchOnImage),
                              .off = picture(element, SwitchOffImage),
                              .thumb = picture(element, SwitchThumbImage),
                              .onLabel = make_shared<engine::Label>("", style),
                              .offLabel = make_shared<engine::Label>("", style)});
}

// Finishing steps. Each gets the kind of node that its row of the table creates.

void finishLabel(Node& node, const LayoutElement& element) {
    auto& label = static_cast<engine::Label&>(node);
    // Starts from the label's present style to keep the alignments that the properties have
    // already set in it.
    engine::TextStyle style = withFont(element, label.style());
    // The size that the properties gave the node becomes the box in which the text is laid out.
    style.box = label.contentSize();
    label.setStyle(std::move(style));
    label.setText(element.properties[Text]);
}

void finishBitmapLabel(Node& node, const LayoutElement& element) {
    auto& label = static_cast<engine::BitmapLabel&>(node);
    label.setFontFile(element.properties[FontName]);
    label.setText(element.properties[Text]);
}

void finishTouchTextInput(Node& node, const LayoutElement& element) {
    auto& field = static_cast<TouchTextFieldTTF&>(node);
    // The limit has to be taken from the content size before the next line clears that size.
    field.setMaxContentSize(field.contentSize());
    field.setContentSize({});
    field.setStyle(withFont(element, field.style()));
    field.setString(element.properties[Text], element.properties[Text]);
}

void finishRichLabel(Node& node, const LayoutElement& element) {
    auto& label = static_cast<RichLabelTTF&>(node);
    label.initWithString(element.properties[Text], withFont(element, label.style()));
}

void finishScrollLabel(Node& node, const LayoutElement& element) {
    auto& label = static_cast<ScrollLabel&>(node);
    // Has to come before the text is set: the label sizes its content by its text, and the size
    // given by the layout would be lost.
    label.setWidgetSize(label.contentSize());
    label.setFontName(element.properties[FontName]);
    label.setFontSize(parseFloat(element.properties[FontSize]));
    label.setString(element.properties[Text]);
    // An empty Color is skipped when the properties are applied, but here it reads as 0 and makes
    // the text black.
    label.setColor(parseColor(element.properties[Color]));
}

/// The size properties have just cut the content down to the widget, which would hide the end of a long text.
void settleScrollLabel(Node& node, const LayoutElement& element) {
    static_cast<ScrollLabel&>(node).setString(element.properties[Text]);
}

void finishMenuItemFont(Node& node, const LayoutElement& element) {
    // Writes through the reference to the loader's font. Children are built before their parent is
    // finished, so a nested text menu item still sees the earlier font and only later elements see
    // this one.
    element.menuItemFont = {element.properties[FontName], wholeFontSize(element)};
    static_cast<engine::TextMenuItem&>(node).setText(element.properties[Text]);
}

void finishMenuItemImage(Node& node, const LayoutElement& element) {
    static_cast<engine::MenuItem&>(node).setPictures(
        picture(element, NormalImage), picture(element, SelectedImage), picture(element, DisabledImage));
}

void finishPicture(Node& node, const LayoutElement& element) {
    static_cast<engine::Sprite&>(node).loadFile(element.properties[Image]);
}

// Waits until the size properties have been applied again, so that the picture is stretched to the
// size the layout asks for and not to one left by loading the file.
void settlePicture(Node& node, const LayoutElement&) {
    static_cast<engine::Sprite&>(node).stretchTo(node.contentSize());
}

void finishButton(Node& node, const LayoutElement& element) {
    auto& button = static_cast<engine::Button&>(node);
    engine::TextStyle style = withFont(element);
    // FontSize defaults to 12, so this catches only a value that the layout itself gives as empty,
    // unreadable, zero or negative.
    if (style.fontSize <= 0) style.fontSize = kFallbackButtonFontSize;
    const std::string& color = element.properties[Color];

    // The properties have set only the content size so far; the button is told to prefer the same
    // size before it gets its title.
    button.setPreferredSize(button.contentSize());
    button.setTitleStyle(std::move(style));
    button.setTitle(element.properties[Text]);
    // No colour, an unreadable one and "0" all give white, so a title cannot be made pure black
    // this way. "16711680" is 0xFF0000 and gives red.
    button.setTitleColor(parseInt(color) == 0 ? engine::kWhite : parseColor(color));
}

void settleButton(Node& node, const LayoutElement& element) {
    // A second time: layouts place their buttons with the doubled offset in mind.
    element.properties.apply(VertAligned, node);
    // The size properties may have changed the content size since the finishing step, so the
    // preferred size is brought into line again.
    static_cast<engine::Button&>(node).setPreferredSize(node.contentSize());
}

using enum LayoutNodeType::Trait;

// A new type needs only a row here, but its creation step must return the class that its finishing
// and settling steps cast to, as those casts are unchecked. Names must be unique because the first
// match wins. Rows without a finishing step rely on creation and the properties alone. "Container"
// ignores the properties in its element but still gets its children, while "TouchTextInput" takes
// its properties and ignores nested windows.
constexpr LayoutNodeType kNodeTypes[] = {
    {"Container", createContainer, nullptr, nullptr, NoProperties},
    {"Label", createLabel, finishLabel},
    {"TextInput", create<engine::TextField>, finishLabel},
    {"Layer", create<engine::Layer>},
    {"Menu", create<engine::Menu>},
    {"MenuItemFont", createMenuItemFont, finishMenuItemFont},
    {"MenuItemImage", create<engine::MenuItem>, finishMenuItemImage},
    {"ProgressTimer", createProgressTimer},
    {"ScrollView", create<engine::ScrollView>},
    {"TextButton", create<engine::Button>, finishButton, settleButton},
    {"Slider", createSlider},
    {"StaticImage", create<engine::Sprite>, finishPicture, settlePicture},
    {"LayerEvent", create<LayerEvent>},
    {"LabelBMPFont", create<engine::BitmapLabel>, finishBitmapLabel},
    {"TouchTextInput", createTouchTextInput, finishTouchTextInput, nullptr, NoChildren},
    {"SwitchButton", createSwitch},
    {"NumberButton", create<NumberImageButton>, finishButton, settleButton},
    {"CardButton", create<CardButton>, finishButton, settleButton},
    {"CardImage", create<CardSprite>, finishPicture, settlePicture},
    {"DragLayer", create<DragLayer>},
    {"ScrollLabel", create<ScrollLabel>, finishScrollLabel, settleScrollLabel},
    {"RichLabel", create<RichLabelTTF>, finishRichLabel},
};

}  // namespace

// The match is exact, including case. The result points into a constant table and stays valid for
// the whole run.
const LayoutNodeType* findLayoutNodeType(std::string_view name) {
    const auto* type = std::ranges::find(kNodeTypes, name, &LayoutNodeType::name);
    return type != std::end(kNodeTypes) ? type : nullptr;
}

// The root gets no properties, so the size set here is the one that top-level nodes are aligned
// against.
NodePtr createLayoutContainer() {
    auto layer = make_shared<engine::Layer>();
    layer->setContentSize(GameStage::getCurrStandardScreenSize());
    return layer;
}
