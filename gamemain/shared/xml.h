#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

/// An element of an `XmlDocument`, valid while the document lives. A null element (a missing root or child)
/// is false and answers every question with nothing, so lookups can be chained.
class XmlElement {
public:
    XmlElement() = default;

    explicit operator bool() const { return m_node != nullptr; }
    std::string_view name() const;

    std::optional<std::string> findAttribute(std::string_view attributeName) const;
    /// Empty when the attribute is absent.
    std::string attribute(std::string_view attributeName) const;
    /// The number that the attribute starts with (see `parseInt`); `fallback` when it is absent.
    int intAttribute(std::string_view attributeName, int fallback = 0) const;
    /// The text that stands directly inside the element.
    std::string text() const;

    /// The child elements in document order: all of them, or those of one name.
    std::vector<XmlElement> children(std::string_view childName = {}) const;
    /// The first child element of that name.
    XmlElement child(std::string_view childName) const;

private:
    friend class XmlDocument;
    explicit XmlElement(const _xmlNode* node) : m_node(node) {}

    const _xmlNode* m_node = nullptr;
};

/// A parsed XML document. The bytes are read as UTF-8 whatever they declare. Nothing outside them is ever
/// loaded, entities that the document defines itself expand to nothing, and nesting is limited to 256.
class XmlDocument {
public:
    enum class Errors {
        Recover,  ///< a damaged document is used as far as it can be read
        Refuse,   ///< a damaged document gives nothing
    };

    explicit XmlDocument(std::string_view bytes, Errors errors = Errors::Recover);

    /// False when the parser produced no document at all; one that it did produce may still lack a root.
    explicit operator bool() const { return m_document != nullptr; }
    XmlElement root() const&;
    XmlElement root() const&& = delete;

private:
    struct Free {
        void operator()(_xmlDoc* document) const;
    };
    std::unique_ptr<_xmlDoc, Free> m_document;
};

/// `text` made fit to stand between the quotes of an attribute, or inside an element, of a written document.
std::string escapeXml(std::string_view text);
