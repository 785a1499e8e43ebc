#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/text_style.h"
#include "gamemain/shared/singleton.h"

namespace engine {
class Node;
}

class XmlElement;

/// Builds a screen's node tree from its layout file (docs/layouts.md). Main thread only.
class LayoutLoader : public Singleton<LayoutLoader> {
public:
    LayoutLoader();

    /// The root of the layout at `path` (found through the file lookup), or null when the file is
    /// missing or beyond repair. A damaged file gives as much of the tree as can be made out.
    std::shared_ptr<engine::Node> readLayoutFile(const std::string& path);

    /// The same for a document that is already in memory.
    std::shared_ptr<engine::Node> readLayout(std::string_view document);

private:
    void createAllWindowNode(engine::Node& parent, const XmlElement& element);
    void createWindowNode(engine::Node& parent, const XmlElement& window);

    engine::TextStyle m_menuItemFont{.fontSize = 32};
};
