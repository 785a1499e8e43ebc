/*
 * Converts C++ values to Json::Value and back by their static type. toValue and fromValue each
 * pick one branch at compile time and call themselves for elements, so nested containers need no
 * code of their own. A record goes through visitFields, which hands its field list a Writer or a
 * Reader, and these call back for each field. Reading works in place and throws WrongKind at the
 * first mismatch, so a value may be half changed by then; a caller that needs the old one reads
 * into a copy.
 */
#pragma once

#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <json/json.h>

#include "netpackets/qklib/include/qkarray.h"
#include "netpackets/qklib/include/qkstring.h"

// What a sandbox keeps between runs, as JSON: each field under its own name, so that a later sandbox can read
// what an earlier one wrote, and a field that the text lacks keeps the value that it has.
//
// A record lists its fields once, for writing and reading, in a member or a free function that ADL finds:
//
//     void fields(auto& io) { io("id", id); io("count", count); }
//
// The messages' records are read the same way, in their own order (`wire(member, "name")`).

namespace sandbox::kept {

/// Thrown at a value of the wrong kind; whoever reads a kept game turns it into no game.
struct WrongKind : std::invalid_argument {
    WrongKind() : std::invalid_argument("a kept game's value has the wrong kind") {}
};

// Declared ahead because Writer and Reader call them: for an int or a std::string,
// argument-dependent lookup would not find them in this namespace.
Json::Value toValue(auto& value);
void fromValue(const Json::Value& json, auto& value);

namespace detail {

/// Whether `T` is made from a template of types, such as `std::map`.
template <class T, template <class...> class Template>
struct IsMadeFrom : std::false_type {};
template <template <class...> class Template, class... Arguments>
struct IsMadeFrom<Template<Arguments...>, Template> : std::true_type {};
template <class T>
struct IsSizeString : std::false_type {};
template <int N>
struct IsSizeString<qk::CSizeString<N>> : std::true_type {};
template <class T>
struct IsQkArray : std::false_type {};
template <class V, int N>
struct IsQkArray<qk::CArray<V, N>> : std::true_type {};

inline void require(bool holds) {
    if (!holds) throw WrongKind();
}

/// A map's key as JSON names it.
template <class K>
std::string keyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

template <class K>
K keyOf(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        K key{};
        const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), key);
        // The whole text has to be the number: "12" gives 12, while "12x", an empty text or a
        // number too large for K throws.
        require(failed == std::errc() && end == text.data() + text.size());
        return key;
    }
}

/// Calls `action(name, value)` for a field given in our order (name, value) or the messages' (value, name).
template <class A, class B>
void inOurOrder(A& first, B& second, auto action) {
    // A literal such as "id" arrives as an array of char and converts to const char*, which marks
    // our order. A field whose own type converted that way would be taken for the name.
    if constexpr (std::is_convertible_v<A&, const char*>) {
        action(first, second);
    } else {
        action(second, first);
    }
}

struct Writer {
    Json::Value& object;
    template <class A, class B>
    void operator()(A& first, B& second) const {
        inOurOrder(first, second, [this](const char* name, auto& value) { object[name] = toValue(value); });
    }
    // Does nothing: a field list that calls since still compiles with this io, and JSON finds its
    // fields by name.
    void since(int) const {}
};

struct Reader {
    const Json::Value& object;
    template <class A, class B>
    void operator()(A& first, B& second) const {
        inOurOrder(first, second, [this](const char* name, auto& value) {
            // Null is not the same as absent: a null member is passed on, which empties an
            // optional but throws for a number or a string.
            if (object.isMember(name)) fromValue(object[name], value);
        });
    }
    void since(int) const {}
};

void visitFields(auto& io, auto& record) {
    // A member function wins over a free one. The free call depends on the record's type, so that
    // function may be declared after this header.
    if constexpr (requires { record.fields(io); }) {
        record.fields(io);
    } else {
        fields(io, record);
    }
}

}  // namespace detail

Json::Value toValue(auto& value) {
    using namespace detail;
    using T = std::remove_cvref_t<decltype(value)>;
    // The order of the branches matters, here and in fromValue: a std::string also has begin(),
    // bool and uint64_t are integral too, and a map or a set is also a range, so the special cases
    // come before the general ones.
    if constexpr (std::is_same_v<T, Json::Value> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsSizeString<T>::value) {
        return std::string(value.view());
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        // Through int64_t, 2^64 - 1 would turn into -1.
        return Json::UInt64{value};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return Json::Int64{static_cast<int64_t>(value)};
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (IsMadeFrom<T, std::optional>::value) {
        return value ? toValue(*value) : Json::Value();
    } else if constexpr (IsMadeFrom<T, std::pair>::value) {
        Json::Value pair(Json::arrayValue);
        pair.append(toValue(value.first));
        pair.append(toValue(value.second));
        return pair;
    } else if constexpr (IsMadeFrom<T, std::map>::value) {
        Json::Value object(Json::objectValue);
        for (auto& [key, each] : value) object[keyText(key)] = toValue(each);
        return object;
    } else if constexpr (IsMadeFrom<T, std::set>::value) {
        Json::Value list(Json::arrayValue);
        // The elements of a set are const, and a field list may take its record by plain
        // reference, so each one is copied.
        for (auto each : value) list.append(toValue(each));
        return list;
    } else if constexpr (requires { value.begin(); }) {
        Json::Value list(Json::arrayValue);
        for (auto& each : value) list.append(toValue(each));
        return list;
    } else {
        Json::Value object(Json::objectValue);
        Writer writer{object};
        visitFields(writer, value);
        return object;
    }
}

void fromValue(const Json::Value& json, auto& value) {
    using namespace detail;
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, Json::Value>) {
        require(json.isObject());
        value = json;
    } else if constexpr (std::is_same_v<T, std::string>) {
        require(json.isString());
        value = json.asString();
    } else if constexpr (IsSizeString<T>::value) {
        require(json.isString());
        value.Set(json.asString());
    } else if constexpr (std::is_same_v<T, bool>) {
        // The numbers 0 and 1 pass for false and true; 2 throws.
        require(json.isBool() || (json.isIntegral() && (json.asInt64() == 0 || json.asInt64() == 1)));
        value = json.asBool();
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        require(json.isUInt64());
        value = json.asUInt64();
    } else if constexpr (std::is_integral_v<T>) {
        // The range is checked before the cast: for a uint8_t, 300 throws instead of becoming 44.
        require(json.isInt64() && json.asInt64() >= std::numeric_limits<T>::min() &&
                json.asInt64() <= std::numeric_limits<T>::max());
        value = static_cast<T>(json.asInt64());
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        fromValue(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        require(json.isNumeric());
        value = static_cast<T>(json.asDouble());
    } else if constexpr (IsMadeFrom<T, std::optional>::value) {
        if (json.isNull()) {
            value.reset();
        } else {
            // Read into a fresh value: fields that the text lacks get the type's defaults, not
            // what the optional held before, and a throw leaves the optional as it was.
            typename T::value_type inner{};
            fromValue(json, inner);
            value = std::move(inner);
        }
    } else if constexpr (IsMadeFrom<T, std::pair>::value) {
        require(json.isArray() && json.size() == 2);
        fromValue(json[0], value.first);
        fromValue(json[1], value.second);
    } else if constexpr (IsMadeFrom<T, std::map>::value) {
        require(json.isObject());
        // The text replaces the map rather than adding to it: keys 1 and 2, read from a text with
        // only "2", end as 2 alone.
        value.clear();
        for (const std::string& key : json.getMemberNames())
            fromValue(json[key], value[keyOf<typename T::key_type>(key)]);
    } else if constexpr (IsMadeFrom<T, std::set>::value) {
        require(json.isArray());
        value.clear();
        for (const Json::Value& each : json) {
            typename T::value_type inner{};
            fromValue(each, inner);
            value.insert(std::move(inner));
        }
    } else if constexpr (IsQkArray<T>::value) {
        require(json.isArray() && json.size() <= Json::ArrayIndex{T::capacity()});
        value = {};
        for (const Json::Value& each : json) {
            std::remove_cvref_t<decltype(*value.begin())> inner{};
            fromValue(each, inner);
            value.AddOneItem(inner);
        }
    } else if constexpr (requires { value.resize(0); }) {
        require(json.isArray());
        // Elements that survive the resize are read over, not made anew: a record without "count"
        // in the text keeps the count that stood at the same position.
        value.resize(json.size());
        for (Json::ArrayIndex at = 0; at < json.size(); ++at) fromValue(json[at], value[at]);
    } else if constexpr (requires { value.begin(); }) {
        // A container of fixed size takes exactly as many elements as it has, so changing such a
        // size makes texts written before it throw.
        require(json.isArray() && json.size() == value.size());
        for (Json::ArrayIndex at = 0; at < json.size(); ++at) fromValue(json[at], value[at]);
    } else {
        require(json.isObject());
        Reader reader{json};
        visitFields(reader, value);
    }
}

}  // namespace sandbox::kept
