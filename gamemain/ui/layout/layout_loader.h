#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gamemain/singleton.h"

namespace engine {
class Node;
}

class LayoutParserManager;

/// Builds a screen's node tree from its layout file (docs/layouts.md). Main thread only.
class LayoutLoader : public Singleton<LayoutLoader> {
public:
    LayoutLoader();
    ~LayoutLoader();

    /// The root of the layout at `path` (found through the file lookup), or null when the file is
    /// missing or beyond repair. A damaged file gives as much of the tree as can be made out.
    std::shared_ptr<engine::Node> readLayoutFile(const std::string& path);

    /// The same for a document that is already in memory.
    std::shared_ptr<engine::Node> readLayout(std::string_view document);

private:
    void addParserFactories();

    std::unique_ptr<LayoutParserManager> m_parsers;
};
