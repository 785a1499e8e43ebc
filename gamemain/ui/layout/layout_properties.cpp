/*
 * Reads the properties of a layout element as strings and turns them into calls on a node. One
 * table joins each property's identifier, its name in the XML, its effect and its default. A set
 * is filled once from the element and is then applied in table order, so of two properties that
 * act on the same thing the later one wins. The first pass runs before the node has a parent; the
 * second repeats only a tail of the effects, and that is when the alignments take hold.
 */
#include "gamemain/ui/layout/layout_properties.h"

#include <algorithm>
#include <typeinfo>

#include "engine/controls/button.h"
#include "engine/controls/slider.h"
#include "engine/text/bitmap_label.h"
#include "gamemain/shared/parse_number.h"
#include "gamemain/shared/xml.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/layout/layout_values.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/widgets/rich_label.h"
#include "gamemain/ui/widgets/scroll_label.h"
#include "gamemain/ui/widgets/touch_text_field.h"

namespace {

using engine::Node;
using Value = std::string_view;

// Shares are taken of this fixed design size, not of the parent's size, however deeply a node is
// nested.
constexpr engine::Size kScreen = GameStage::getCurrStandardScreenSize();

// Readers of values, beyond those of layout_values.h

float parseWhole(Value value) {
    return static_cast<float>(parseInt(value));
}

float parseShareOfWidth(Value value) {
    return parseFloat(value) * kScreen.width;
}

float parseShareOfHeight(Value value) {
    return parseFloat(value) * kScreen.height;
}

// Serves both points and sizes. On a screen of 960 by 640, "0.5,0.25" would give 480 and 160.
template <class Pair>
Pair parseShareOfScreen(Value value) {
    const engine::Point share = parseFloatPair(value);
    return {share.x * kScreen.width, share.y * kScreen.height};
}

// The cast keeps the low eight bits: "255" stays 255, while "256" becomes 0 and "-1" becomes 255.
uint8_t parseOpacity(Value value) {
    return static_cast<uint8_t>(parseInt(value));
}

// Unlike parseFlag, this does not accept "True".
bool parsePassword(Value value) {
    return value == "true";
}

engine::HorizontalAlignment parseHorizontal(Value value) {
    using enum engine::HorizontalAlignment;
    // Any other word counts as Left. An empty value doesn't get here, because such a property is
    // not applied.
    return value == "Center" ? Center : value == "Right" ? Right : Left;
}

engine::VerticalAlignment parseVertical(Value value) {
    using enum engine::VerticalAlignment;
    return value == "Top" ? Top : value == "Center" ? Center : Bottom;
}

// Effects

template <class Kind, class Argument>
Kind* ownerOf(void (Kind::*)(Argument), Node& node) {
    // The class is deduced from the setter's type. A setter that is merely inherited has the type
    // of the class that declares it, so the node is tested against that base class and not against
    // the class named in the table.
    return dynamic_cast<Kind*>(&node);
}

/// Hands the value to a setter, if the node is of the setter's class.
template <auto setter, auto parse>
void set(Node& node, Value value) {
    if (auto* target = ownerOf(setter, node)) (target->*setter)(parse(value));
}

/// The same for a property that several classes take.
template <auto parse, auto... setters>
void setAny(Node& node, Value value) {
    (set<setters, parse>(node, value), ...);
}

void resize(Node& node, engine::Size size) {
    node.setContentSize(size);
    // A scroll view, or a node derived from one, gets its visible area and its content set to the
    // same size. Size properties that come after ScrollContentSize and ScrollViewSize therefore
    // replace both.
    if (auto* view = dynamic_cast<engine::ScrollView*>(&node)) view->setViewSize(size);
}

template <auto parse>
void setSize(Node& node, Value value) {
    resize(node, parse(value));
}

template <auto parse>
void setWidth(Node& node, Value value) {
    // Width and height may come from different properties, so each setter keeps the other
    // dimension as it stands.
    resize(node, {parse(value), node.contentSize().height});
}

template <auto parse>
void setHeight(Node& node, Value value) {
    resize(node, {node.contentSize().width, parse(value)});
}

/// Not for a `ScrollLabel`, which sizes its content by its text.
template <auto setter>
void setScrollSize(Node& node, Value value) {
    // Compares the exact class; a dynamic_cast would let derived classes through as well.
    if (typeid(node) == typeid(engine::ScrollView)) set<setter, parseIntSize>(node, value);
}

void setZoom(Node& node, Value value) {
    node.setScale(parseFloat(value));
}

void setSliderRotation(Node& node, Value value) {
    if (dynamic_cast<engine::Slider*>(&node)) node.setRotation(parseFloat(value));
}

void alignHorizontally(Node& node, Value value) {
    // In the first pass there is no parent yet, so the offset is not added twice.
    if (!node.parent()) return;
    const float share = engine::leadingShare(parseHorizontal(value));
    // Adds to the present position instead of replacing it, so every further call moves the node
    // again. With LeftAbso 10, a parent 800 wide and a share of 0.5 for Center, the node ends at
    // 410. The position properties must stay ahead of the alignments in the order, or they would
    // overwrite the offset.
    node.setPositionX(node.position().x + node.parent()->contentSize().width * share);
}

void alignVertically(Node& node, Value value) {
    if (!node.parent()) return;
    // The share counts from the top while y grows upwards, hence the subtraction: Top adds the
    // parent's full height and Bottom adds nothing.
    const float share = 1 - engine::leadingShare(parseVertical(value));
    node.setPositionY(node.position().y + node.parent()->contentSize().height * share);
}

void setTouchPriority(Node& node, Value value) {
    if (dynamic_cast<engine::Button*>(&node) || dynamic_cast<LayerEvent*>(&node)) {
        // The unchecked cast relies on both classes tested above being layers.
        static_cast<engine::Layer&>(node).setTouchPriority(parseInt(value));
    }
}

template <engine::ButtonState state>
void setBackground(Node& node, Value file) {
    auto* button = dynamic_cast<engine::Button*>(&node);
    const auto picture = button ? engine::NineSlice::fromFile(file) : nullptr;
    // Covers a node that is no button as well as a picture that cannot be loaded; in either case
    // the present background stays.
    if (!picture) return;
    picture->setStretchWhole(true);
    button->setBackground(picture, state);
}

struct LayoutProperty {
    LayoutProp id;
    std::string_view name;
    /// Null for a property that is only stored.
    void (*effect)(Node&, Value) = nullptr;
    // Empty means that the property does nothing unless the layout gives it a value.
    std::string_view byDefault = {};
};

using enum LayoutProp;
using engine::ButtonState, engine::Flippable, engine::Label, engine::ScrollView, engine::Slider;

// Rows must follow the order of LayoutProp, because its values serve as indices here. A new
// property needs an enumerator and a row at the same place, and that place decides when it acts
// and whether the second pass repeats it.
constexpr LayoutProperty kProperties[] = {
    {WidthScale, "WidthScale", setWidth<parseShareOfWidth>, "1.0"},
    {HeightScale, "HeightScale", setHeight<parseShareOfHeight>, "1.0"},
    {TextHorizAligned, "TextHorizAligned",
     setAny<parseHorizontal, &Label::setHorizontalAlignment, &RichLabelTTF::setHorizontalAlignment>},
    {TextVertAligned, "TextVertAligned",
     setAny<parseVertical, &Label::setVerticalAlignment, &RichLabelTTF::setVerticalAlignment>},
    {BackgroundImage, "BackgroundImage", setBackground<ButtonState::Normal>},
    {BackgroundHighlightedImage, "BackgroundHighlightedImage", setBackground<ButtonState::Highlighted>},
    {BackgroundDisableImage, "BackgroundDisableImage", setBackground<ButtonState::Disabled>},
    {ZoomOnTouch, "ZoomOnTouch", set<&engine::Button::setZoomOnTouch, parseFlag>},
    {ScrollContentSize, "ScrollContentSize", setScrollSize<&ScrollView::setContentSize>},
    {ScrollViewSize, "ScrollViewSize", setScrollSize<&ScrollView::setViewSize>},
    {ScrollLabelHorizAligned, "ScrollLabelHorizAligned",
     set<&ScrollLabel::setHorizontalAlignment, parseHorizontal>},
    {Password, "Password", set<&GameEditBox::setPasswordModeEnable, parsePassword>},
    {SliderRotation, "SliderRotation", setSliderRotation},
    {SliderMaxValue, "SliderMaxValue", set<&Slider::setMaximum, parseFloat>},
    {SliderMinValue, "SliderMinValue", set<&Slider::setMinimum, parseFloat>},
    {SliderMaxAllowedValue, "SliderMaxAllowedValue", set<&Slider::setMaximumAllowed, parseFloat>},
    {SliderMinAllowedValue, "SliderMinAllowedValue", set<&Slider::setMinimumAllowed, parseFloat>},
    {WindowID, "WindowID", set<&Node::setTag, parseInt>},
    {TouchPriority, "TouchPriority", setTouchPriority},
    {Color, "Color", set<&Node::setColor, parseColor>},
    {Zoom, "Zoom", setZoom},
    {IgnoreAnchor, "IgnoreAnchor", set<&Node::setIgnoreAnchor, parseFlag>},
    {PosScale, "PosScale", set<&Node::setPosition, parseShareOfScreen<engine::Point>>},
    {AnchorPoint, "AnchorPoint", set<&Node::setAnchor, parseFloatPair>},
    {LeftScale, "LeftScale", set<&Node::setPositionX, parseShareOfWidth>},
    {BottomScale, "BottomScale", set<&Node::setPositionY, parseShareOfHeight>},
    {LeftAbso, "LeftAbso", set<&Node::setPositionX, parseWhole>},
    {BottomAbso, "BottomAbso", set<&Node::setPositionY, parseWhole>},
    {WidthAbso, "WidthAbso", setWidth<parseWhole>},
    {HeightAbso, "HeightAbso", setHeight<parseWhole>},
    {PosAbso, "PosAbso", set<&Node::setPosition, parseIntPair>},
    {SizeAbso, "SizeAbso", setSize<parseIntSize>},
    {SizeScale, "SizeScale", setSize<parseShareOfScreen<engine::Size>>},
    {Alpha, "Alpha", set<&Node::setOpacity, parseOpacity>},
    {FlipX, "FlipX", set<&Flippable::setFlippedX, parseFlag>},
    {FlipY, "FlipY", set<&Flippable::setFlippedY, parseFlag>},
    {HorizAligned, "HorizAligned", alignHorizontally},
    {VertAligned, "VertAligned", alignVertically},
    {TextAlignment, "TextAlignment", set<&engine::BitmapLabel::setAlignment, parseHorizontal>},
    {Text, "Text"},
    {FontName, "FontName", nullptr, kLayoutFont},
    {FontSize, "FontSize", nullptr, "12"},
    {Image, "Image"},
    {NormalImage, "NormalImage"},
    {SelectedImage, "SelectedImage"},
    {DisabledImage, "DisabledImage"},
    {SliderTrackImage, "SliderTrackImage"},
    {SliderProgressImage, "SliderProgressImage"},
    {SliderThumbImage, "SliderThumbImage"},
    {SwitchMaskImage, "SwitchMaskImage"},
    {SwitchOnImage, "SwitchOnImage"},
    {SwitchOffImage, "SwitchOffImage"},
    {SwitchThumbImage, "SwitchThumbImage"},
    {SwitchOnText, "SwitchOnText"},
    {SwitchOffText, "SwitchOffText"},
    {ZOrder, "ZOrder"},
};

constexpr size_t indexOf(LayoutProp property) {
    return static_cast<size_t>(property);
}

// Comparing each identifier with a running index catches swapped, doubled and skipped rows. The
// final comparison with Count catches rows missing at the end: without ZOrder, all rows would
// match but the index would stop one short.
constexpr bool hasOneRowEachInOrder() {
    size_t index = 0;
    return std::ranges::all_of(kProperties, [&](const auto& row) { return indexOf(row.id) == index++; }) &&
           index == indexOf(Count);
}
static_assert(hasOneRowEachInOrder());

}  // namespace

LayoutPropertySet::LayoutPropertySet(const XmlElement& window) {
    for (const LayoutProperty& property : kProperties) {
        // Defaults go in first, so that whatever the element gives overwrites them.
        if (!property.byDefault.empty()) m_values[indexOf(property.id)] = property.byDefault;
    }
    for (const XmlElement& element : window.children("Property")) {
        const std::string name = element.attribute("Name");
        const auto* property = std::ranges::find(kProperties, name, &LayoutProperty::name);
        // Unknown names are ignored, and of several entries with the same name the last one
        // counts. An explicit empty value also replaces a default: an empty WidthScale keeps the
        // node from being made as wide as the screen.
        if (property != std::end(kProperties)) m_values[indexOf(property->id)] = element.attribute("Value");
    }
}

void LayoutPropertySet::apply(LayoutProp property, Node& node) const {
    const auto effect = kProperties[indexOf(property)].effect;
    // The effect gets a view into the stored string, valid for as long as this set is.
    if (effect && !(*this)[property].empty()) effect(node, (*this)[property]);
}

void LayoutPropertySet::applyRange(LayoutProp first, LayoutProp last, Node& node) const {
    // Both ends are included. Going from index to identifier works because the order of the rows
    // is checked at compile time.
    for (size_t index = indexOf(first); index <= indexOf(last); ++index) apply(kProperties[index].id, node);
}

void LayoutPropertySet::applyAllProperty(Node& node) const {
    // Stops at TextAlignment, since the properties after it are only stored and have no effect to
    // run.
    applyRange(WidthScale, TextAlignment, node);
}

void LayoutPropertySet::reApplySomeProperties(Node& node) const {
    // WidthScale, HeightScale and PosScale lie before this range. A size that came only from the
    // first two is not restored if a finishing step has changed it, whereas WidthAbso, HeightAbso,
    // SizeAbso and SizeScale are set again.
    applyRange(AnchorPoint, TextAlignment, node);
}
