#pragma once

#include <string>

#include "netpackets/qklib/include/qkcode_convert.h"

namespace support {

/// The `wire` of a field list that fills every list and text to its capacity, and numbers the numbers.
class MessageFiller {
public:
    template <class T>
    void operator()(T& field, const char* /*name*/) {
        fill(field);
    }
    void since(int32_t /*version*/) {}

private:
    template <qk::WireNumber T>
    void fill(T& number) {
        number = static_cast<T>(++m_count);
    }
    template <int N>
    void fill(qk::CSizeString<N>& text) {
        text = std::string(N - 1, 'x');
    }
    template <class T, int N>
    void fill(qk::CArray<T, N>& array) {
        array.resize(N);
        for (T& item : array) fill(item);
    }
    template <qk::WireObject T>
    void fill(T& object) {
        object.fields(*this);
    }

    int m_count = 0;
};

/// The largest message of its class; its numbers count up from 1 in wire order.
template <qk::WireObject Message>
Message fullMessage() {
    Message message;
    MessageFiller wire;
    message.fields(wire);
    return message;
}

}  // namespace support
