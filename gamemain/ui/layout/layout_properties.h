#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Node;
}
class XmlElement;

/// The font of texts that name none; it stands for the device's own.
inline constexpr char kLayoutFont[] = "Thonburi";

/// The properties of a layout's nodes (docs/layouts.md), in the order in which they are applied.
enum class LayoutProp {
    // clang-format off
    // Their defaults make a node as large as the screen before anything else acts.
    WidthScale, HeightScale,
    TextHorizAligned, TextVertAligned,
    // A background resizes its button, so these come before the sizes.
    BackgroundImage, BackgroundHighlightedImage, BackgroundDisableImage, ZoomOnTouch,
    ScrollContentSize, ScrollViewSize, ScrollLabelHorizAligned, Password,
    SliderRotation, SliderMaxValue, SliderMinValue, SliderMaxAllowedValue, SliderMinAllowedValue,
    WindowID, TouchPriority, Color, Zoom, IgnoreAnchor, PosScale,
    // From AnchorPoint to TextAlignment, they are applied again once the node has its parent.
    AnchorPoint, LeftScale, BottomScale, LeftAbso, BottomAbso, WidthAbso, HeightAbso, PosAbso, SizeAbso,
    SizeScale, Alpha, FlipX, FlipY, HorizAligned, VertAligned, TextAlignment,
    // Only stored, for the node types to read.
    Text, FontName, FontSize, Image, NormalImage, SelectedImage, DisabledImage,
    SliderTrackImage, SliderProgressImage, SliderThumbImage,
    SwitchMaskImage, SwitchOnImage, SwitchOffImage, SwitchThumbImage, SwitchOnText, SwitchOffText, ZOrder,
    Count
    // clang-format on
};

/// The property values of one "Window" element. A property does nothing to a node of a kind that it is not
/// meant for, and nothing at all while its value is empty.
class LayoutPropertySet {
public:
    /// The defaults, overwritten by the element's "Property" children.
    explicit LayoutPropertySet(const XmlElement& window);

    const std::string& operator[](LayoutProp property) const {
        return m_values[static_cast<size_t>(property)];
    }

    void apply(LayoutProp property, engine::Node& node) const;
    void applyAllProperty(engine::Node& node) const;
    /// Restores what a type's finishing step may have changed, and aligns the node in its parent.
    void reApplySomeProperties(engine::Node& node) const;

private:
    void applyRange(LayoutProp first, LayoutProp last, engine::Node& node) const;

    std::array<std::string, static_cast<size_t>(LayoutProp::Count)> m_values;
};
