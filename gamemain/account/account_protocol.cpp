/*
 * Turns an account and password into a form body, and the account server's JSON answers into plain
 * structs. Both decoders pass through decode, which turns malformed text, a wrong root and the
 * library's exceptions alike into an empty optional.
 */
#include "gamemain/account/account_protocol.h"

#include <memory>

#include <fmt/format.h>
#include <json/json.h>

#include "engine/platform/utf8.h"

namespace {

// In bytes.
constexpr size_t kLongestMessage = 99;
constexpr size_t kLongestOpenId = 63;
constexpr size_t kLongestOpenKey = 255;
constexpr size_t kLongestSuggestion = 19;

// Explicit ranges keep the test independent of the locale, and bytes above 127 fall through to be
// escaped.
bool needsNoEscape(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("*-._").find(c) != std::string_view::npos;
}

std::string formEncode(std::string_view value) {
    std::string encoded;
    for (const char c : value) {
        if (needsNoEscape(c)) {
            encoded += c;
        } else {
            // "a b&é" in UTF-8 becomes "a+b%26%C3%A9". Where char is signed, the byte C3 would be
            // formatted as a negative number without the cast.
            encoded += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

// A missing member is a JSON null, which asString gives as empty text; an array or object makes it
// throw, which decode catches.
std::string textOf(const Json::Value& member, size_t maxBytes) {
    return std::string(engine::utf8::cutToBytes(member.asString(), maxBytes));
}

/// The library throws for a member of the wrong type, and for nesting that is too deep.
template <class Answer>
std::optional<Answer> decode(std::string_view json, Answer (*read)(const Json::Value&)) {
    try {
        const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        Json::Value root;
        if (!reader->parse(json.data(), json.data() + json.size(), &root, nullptr)) return std::nullopt;
        // The test is needed for a root of null: the library would treat its members as missing,
        // and the result of 0 would read as success.
        return root.isObject() ? std::optional(read(root)) : std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string encodeAccountForm(std::string_view account, std::string_view password) {
    return "nickname=" + formEncode(account) + "&passwd=" + formEncode(password);
}

std::optional<CAnsRegister> decodeRegisterAnswer(std::string_view json) {
    return decode<CAnsRegister>(json, [](const Json::Value& root) {
        return CAnsRegister{.result = root["result"].asInt(),
                            .resultstr = textOf(root["resultstr"], kLongestMessage),
                            .openid = textOf(root["openid"], kLongestOpenId),
                            .openkey = textOf(root["openkey"], kLongestOpenKey)};
    });
}

std::optional<CAnsRandomAccount> decodeRandomAccountAnswer(std::string_view json) {
    return decode<CAnsRandomAccount>(json, [](const Json::Value& root) {
        return CAnsRandomAccount{.ret = root["ret"].asInt(),
                                 .nick = textOf(root["nick"], kLongestSuggestion),
                                 .pass = textOf(root["pass"], kLongestSuggestion)};
    });
}
