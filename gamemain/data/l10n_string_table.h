#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "gamemain/shared/singleton.h"

/// The texts of the current language by number. Screens and modules read it through `localized()`.
class L10NStringTable : public Singleton<L10NStringTable> {
public:
    /// Replaces all texts with those of a resource file; an unreadable file leaves none. Always true.
    bool load(std::string_view path);

    /// Null when the number has no text; valid until the next `load`.
    const char* get(uint32_t id) const;

private:
    std::unordered_map<uint32_t, std::string> m_texts;
};
