#pragma once

#include <string>
#include <string_view>

#include "netpackets/qklib/include/qkcode_convert.h"

namespace wiredump {

/// Appends a JSON string. A byte that is no UTF-8 becomes U+FFFD, so that the line stays valid JSON.
void writeJson(std::string& json, std::string_view text);

template <qk::WireNumber T>
void writeJson(std::string& json, T number) {
    json += std::to_string(number);
}

/// Appends an object of exactly the wire fields, in wire order.
template <qk::WireObject T>
void writeJson(std::string& json, const T& object);

template <class T, int N>
void writeJson(std::string& json, const qk::CArray<T, N>& array) {
    json += '[';
    for (const T& item : array) {
        if (&item != array.begin()) json += ',';
        writeJson(json, item);
    }
    json += ']';
}

/// The `wire` of a field list that writes the members of a JSON object.
struct JsonMembers {
    std::string& json;

    template <class T>
    void operator()(const T& field, const char* name) {
        if (json.back() != '{') json += ',';
        writeJson(json, name);
        json += ':';
        writeJson(json, field);
    }

    void since(int32_t /*version*/) {}
};

template <qk::WireObject T>
void writeJson(std::string& json, const T& object) {
    json += '{';
    JsonMembers wire{json};
    qk::visitFields(object, wire);
    json += '}';
}

}  // namespace wiredump
