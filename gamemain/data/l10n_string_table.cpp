/*
 * Reads the String nodes of an XML resource file into a map from number to text, and answers
 * lookups from that map.
 */
#include "gamemain/data/l10n_string_table.h"

#include "engine/files/files.h"
#include "gamemain/data/resource_path.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/xml.h"

namespace {

bool isStringNode(const XmlElement& node) {
    return node.name() == "String";
}

uint32_t getStringNodeID(const XmlElement& node) {
    return static_cast<uint32_t>(node.intAttribute("ID"));
}

std::string getStringNodeText(const XmlElement& node) {
    return node.attribute("Text");
}

}  // namespace

bool L10NStringTable::load(std::string_view path) {
    const XmlDocument document(engine::files().read(path).value_or(""));
    // Cleared before the document is checked, so texts of an earlier file never outlive a failed
    // load.
    m_texts.clear();
    if (!document) {
        logWarn(".. L10NStringTable load file:%s cannot open file...", resolvedPath(path));
        return true;
    }
    // When two nodes share an ID, the later text stays.
    for (const XmlElement& node : document.root().children())
        if (isStringNode(node)) m_texts[getStringNodeID(node)] = getStringNodeText(node);
    logInfo(".. L10NStringTable load file:%s complate! string cnt:%d...", resolvedPath(path), m_texts.size());
    return true;
}

const char* L10NStringTable::get(uint32_t id) const {
    const auto found = m_texts.find(id);
    // An empty text gives a pointer to "", not null, so it counts as present.
    return found == m_texts.end() ? nullptr : found->second.c_str();
}
