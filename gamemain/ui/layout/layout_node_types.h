#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/text/text_style.h"
#include "gamemain/ui/layout/layout_properties.h"

/// What the building of one "Window" element goes by.
struct LayoutElement {
    LayoutPropertySet properties;
    /// The font that the next text menu item is made with. Each such item changes it for the one after.
    engine::TextStyle& menuItemFont;
};

/// How the elements of one "Type" become nodes.
struct LayoutNodeType {
    /// What a type does out of the ordinary.
    enum class Trait {
        None,
        NoProperties,
        NoChildren,
    };
    using Step = void (*)(engine::Node&, const LayoutElement&);

    std::string_view name;
    engine::NodePtr (*createTarget)(const LayoutElement&);
    /// Runs when the node has its properties and children, but no parent yet. May be null.
    Step finish = nullptr;
    /// Runs last, when the node has its place in the parent. May be null.
    Step settle = nullptr;
    Trait trait = Trait::None;
};

/// Null for a name that is no type.
const LayoutNodeType* findLayoutNodeType(std::string_view name);

/// A layer of the design size, as at the root of every layout.
engine::NodePtr createLayoutContainer();
