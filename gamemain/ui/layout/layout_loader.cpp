/*
 * Builds a node tree from layout XML, depth first. Each "Window" element is matched by its "Type"
 * to a row of steps that create, finish and settle its node. A node gets its properties and
 * children before it joins its parent, so what depends on the parent waits for a second pass over
 * the properties. The menu item font lives in the loader and carries over from one layout to the
 * next.
 */
#include "gamemain/ui/layout/layout_loader.h"

#include <cstdint>

#include "engine/files/files.h"
#include "gamemain/data/resource_path.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/parse_number.h"
#include "gamemain/shared/xml.h"
#include "gamemain/ui/layout/layout_node_types.h"

LayoutLoader::LayoutLoader() {
    logInfo(".. LayoutLoader addParserFactories ok..");
}

engine::NodePtr LayoutLoader::readLayoutFile(const std::string& path) {
    logInfo(".. LayoutLoader load layout:%s  ...", path);
    const std::string fullPath = resolvedPath(path);
    const std::string document = engine::files().read(path).value_or("");
    engine::NodePtr root = readLayout(document);
    if (!root) logWarn(".. LayoutLoader load layout:%s cannot open file...", fullPath);
    if (!document.empty()) {
        logInfo(".. LayoutLoader load layout:%s complate! root: %08X...", fullPath,
                reinterpret_cast<uintptr_t>(root.get()));
    }
    return root;
}

engine::NodePtr LayoutLoader::readLayout(std::string_view document) {
    const XmlDocument xml(document);
    if (!xml.root()) return nullptr;
    engine::NodePtr root = createLayoutContainer();
    createAllWindowNode(*root, xml.root());
    return root;
}

void LayoutLoader::createAllWindowNode(engine::Node& parent, const XmlElement& element) {
    for (const XmlElement& window : element.children("Window")) createWindowNode(parent, window);
}

void LayoutLoader::createWindowNode(engine::Node& parent, const XmlElement& window) {
    using enum LayoutNodeType::Trait;
    const LayoutNodeType* type = findLayoutNodeType(window.attribute("Type"));
    // An unknown type drops the element with everything nested in it, since children are reached
    // only through their parent's node.
    if (!type) return;

    const LayoutElement element{LayoutPropertySet(type->trait == NoProperties ? XmlElement() : window),
                                m_menuItemFont};
    const engine::NodePtr node = type->createTarget(element);
    element.properties.applyAllProperty(*node);
    if (type->trait != NoChildren) createAllWindowNode(*node, window);
    if (type->finish) type->finish(*node, element);
    // The parent must be set before the properties are reapplied, because the alignments do
    // nothing to a node without one.
    parent.addChild(node, parseInt(element.properties[LayoutProp::ZOrder]));
    element.properties.reApplySomeProperties(*node);
    if (type->settle) type->settle(*node, element);
}
