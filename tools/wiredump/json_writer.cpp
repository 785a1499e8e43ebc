/*
 * Writes text as a quoted JSON string, escaping control characters, quotes and backslashes and
 * leaving other characters as UTF-8.
 */
#include "tools/wiredump/json_writer.h"

#include <fmt/format.h>

#include "engine/platform/utf8.h"

namespace wiredump {

void writeJson(std::string& json, std::string_view text) {
    json += '"';
    for (const char32_t code : engine::utf8::decode(text)) {
        if (code < U' ') {
            json += fmt::format("\\u{:04x}", static_cast<unsigned>(code));
            continue;
        }
        if (code == U'"' || code == U'\\') json += '\\';
        engine::utf8::append(json, code);
    }
    json += '"';
}

}  // namespace wiredump
