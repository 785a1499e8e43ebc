#include "gamemain/shared/xml.h"

#include <limits>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "gamemain/shared/parse_number.h"

namespace {

std::string_view view(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Joins the text nodes of a list of siblings. References to a document's own entities are left out, since a
/// few bytes of those can stand for gigabytes.
std::string joinText(const xmlNode* first) {
    std::string text;
    for (const xmlNode* node = first; node; node = node->next) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) text += view(node->content);
    }
    return text;
}

}  // namespace

std::string_view XmlElement::name() const {
    return m_node ? view(m_node->name) : std::string_view();
}

std::optional<std::string> XmlElement::findAttribute(std::string_view attributeName) const {
    for (const xmlAttr* entry = m_node ? m_node->properties : nullptr; entry; entry = entry->next) {
        if (view(entry->name) == attributeName) return joinText(entry->children);
    }
    return std::nullopt;
}

std::string XmlElement::attribute(std::string_view attributeName) const {
    return findAttribute(attributeName).value_or("");
}

int XmlElement::intAttribute(std::string_view attributeName, int fallback) const {
    const auto value = findAttribute(attributeName);
    return value ? parseInt(*value) : fallback;
}

std::string XmlElement::text() const {
    return joinText(m_node ? m_node->children : nullptr);
}

std::vector<XmlElement> XmlElement::children(std::string_view childName) const {
    std::vector<XmlElement> found;
    for (const xmlNode* node = m_node ? m_node->children : nullptr; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && (childName.empty() || view(node->name) == childName)) {
            found.push_back(XmlElement(node));
        }
    }
    return found;
}

XmlElement XmlElement::child(std::string_view childName) const {
    const std::vector<XmlElement> found = children(childName);
    return found.empty() ? XmlElement() : found.front();
}

XmlDocument::XmlDocument(std::string_view bytes, Errors errors) {
    if (bytes.empty() || bytes.size() > size_t{std::numeric_limits<int>::max()}) return;
    int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_IGNORE_ENC;
    if (errors == Errors::Recover) options |= XML_PARSE_RECOVER;
    m_document.reset(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, "utf-8", options));
}

XmlElement XmlDocument::root() const& {
    return XmlElement(m_document ? xmlDocGetRootElement(m_document.get()) : nullptr);
}

void XmlDocument::Free::operator()(_xmlDoc* document) const {
    xmlFreeDoc(document);
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        switch (byte) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\t': escaped += "&#9;"; break;
        case '\n': escaped += "&#10;"; break;
        case '\r': escaped += "&#13;"; break;
        default: escaped += byte;
        }
    }
    return escaped;
}
