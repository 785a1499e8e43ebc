#include "engine/files/key_value_store.h"

#include <sstream>

#include "engine/files/disk.h"
#include "engine/files/secret_box.h"
#include "engine/platform/console.h"

// The file has one line for each entry: the key, a tab, the value. In both, a tab, a line feed and a
// backslash are written as \t, \n and \\ respectively.

namespace engine {
namespace {

constexpr std::string_view kSpecial = "\t\n\\";
constexpr std::string_view kEscaped = "tn\\";

std::string escape(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        const size_t special = kSpecial.find(byte);
        if (special == std::string_view::npos) {
            result += byte;
        } else {
            result += {'\\', kEscaped[special]};
        }
    }
    return result;
}

std::string unescape(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isEscape = text[i] == '\\' && i + 1 < text.size();
        const size_t special = isEscape ? kEscaped.find(text[++i]) : std::string_view::npos;
        result += special == std::string_view::npos ? text[i] : kSpecial[special];
    }
    return result;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string_view folder, std::optional<SecretKey> secretKey)
    : m_secretKey(secretKey) {
    if (folder.empty()) return;
    m_path = disk::asFolder(folder) + std::string(kFileName);

    std::istringstream lines(disk::read(m_path).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) set(unescape(line.substr(0, tab)), unescape(line.substr(tab + 1)));
    }
}

KeyValueStore::~KeyValueStore() = default;

std::string KeyValueStore::get(std::string_view key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? std::string() : entry->second;
}

void KeyValueStore::set(std::string_view key, std::string_view value) {
    m_values[std::string(key)] = value;
}

std::string KeyValueStore::getProtected(std::string_view key) const {
    if (m_secretKey) return secret_box::open(get(key), *m_secretKey).value_or("");
    const auto entry = m_unstoredSecrets.find(key);
    return entry == m_unstoredSecrets.end() ? std::string() : entry->second;
}

void KeyValueStore::setProtected(std::string_view key, std::string_view value) {
    if (m_secretKey) {
        set(key, secret_box::seal(value, *m_secretKey));
    } else {
        m_values.erase(std::string(key));  // Or the old secret would come back with its key.
        m_unstoredSecrets[std::string(key)] = value;
    }
}

bool KeyValueStore::flush() {
    std::string text;
    for (const auto& [key, value] : m_values) text += escape(key) + '\t' + escape(value) + '\n';
    if (disk::write(m_path, text, disk::Access::OwnerOnly)) return true;
    consoleWarning("cannot write the key-value store '{}'", m_path);
    return false;
}

}  // namespace engine
