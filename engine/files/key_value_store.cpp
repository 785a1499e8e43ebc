#include "engine/files/key_value_store.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include <fmt/core.h>

#include "engine/files/disk.h"
#include "engine/files/secret_box.h"
#include "engine/platform/console.h"

// The file has one line for each entry: the key, a tab, the value. In both, a tab, a line feed and a
// backslash are written as \t, \n and \\ respectively. Before the last line, the number of the flush that
// wrote the file; the last line checks all before it: the check's key, a tab and the hash of those bytes.
// Files of earlier versions have no check, and are read as damaged ones.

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

/// The keys of the lines that the store adds; its own keys never start with '#'.
constexpr std::string_view kCheckKey = "#check\t";
constexpr std::string_view kFlushKey = "#flush\t";

/// 64-bit FNV-1a, in hexadecimal.
std::string hashOf(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : text) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

std::string withCheck(const std::string& entries) {
    return entries + std::string(kCheckKey) + hashOf(entries) + '\n';
}

/// The entries before the check line, when the check holds.
std::optional<std::string_view> checkedEntries(std::string_view text) {
    const size_t check = text.rfind(kCheckKey);
    if (check == std::string_view::npos || (check > 0 && text[check - 1] != '\n')) return std::nullopt;
    const std::string_view entries = text.substr(0, check);
    if (text.substr(check + kCheckKey.size()) != hashOf(entries) + '\n') return std::nullopt;
    return entries;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string_view folder, std::optional<SecretKey> secretKey)
    : m_secretKey(secretKey) {
    if (folder.empty()) return;
    m_path = disk::asFolder(folder) + std::string(kFileName);
    m_copyPath = disk::asFolder(folder) + std::string(kCopyName);
    Contents file = read(m_path);
    Contents copy = read(m_copyPath);
    m_flushes = std::max(file.flush, copy.flush);
    // A flush may have reached only one of them: the newer whole one wins.
    if (file.isWhole && (!copy.isWhole || file.flush >= copy.flush)) {
        m_values = std::move(file.values);
        return;
    }
    // Without a copy the file is one of an earlier version, which has no check either.
    if (!file.isWhole && disk::isFile(m_copyPath))
        consoleWarning("the key-value store '{}' is damaged; reading its copy", m_path);
    if (copy.isWhole) {
        m_values = std::move(copy.values);
        if (!file.isWhole) m_values.merge(file.values);
        return;
    }
    // What is readable of both, the first winning.
    m_values = std::move(file.values);
    m_values.merge(copy.values);
}

KeyValueStore::Contents KeyValueStore::read(const std::string& path) {
    const std::string text = disk::read(path).value_or("");
    const std::optional<std::string_view> checked = checkedEntries(text);
    std::istringstream lines{std::string(checked.value_or(text))};
    Contents contents{.isWhole = checked.has_value()};
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || line.starts_with(kCheckKey)) continue;
        if (line.starts_with(kFlushKey)) {
            if (checked) contents.flush = std::strtoull(line.c_str() + kFlushKey.size(), nullptr, 10);
            continue;
        }
        contents.values[unescape(line.substr(0, tab))] = unescape(line.substr(tab + 1));
    }
    return contents;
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
    text = withCheck(text + std::string(kFlushKey) + std::to_string(++m_flushes) + '\n');
    bool stored = false;
    for (const std::string& path : {m_path, m_copyPath}) {
        if (disk::write(path, text, disk::Access::OwnerOnly)) {
            stored = true;
        } else {
            consoleWarning("cannot write the key-value store '{}'", path);
        }
    }
    return stored;
}

}  // namespace engine
