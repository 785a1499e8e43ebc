#pragma once

#include <cstdint>
#include <string>

#include "netpackets/qklib/include/qkcode_convert.h"

namespace support {

/// The `wire` of a field list that fills every list and text to its capacity, and numbers the numbers.
class MessageFiller {
public:
    /// Wide numbers have every byte set, and the sign bit, so that a byte lost anywhere shows.
    explicit MessageFiller(bool wideNumbers = false) : m_wide(wideNumbers) {}

    template <class T>
    void operator()(T& field, const char* /*name*/) {
        fill(field);
    }
    void since(int32_t /*version*/) {}

private:
    template <qk::WireNumber T>
    void fill(T& number) {
        constexpr uint64_t kEveryByte = 0x8182838485868788;
        ++m_count;
        number = static_cast<T>(m_wide ? kEveryByte + m_count : m_count);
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

    bool m_wide;
    uint64_t m_count = 0;
};

/// The largest message of its class; its numbers count up from 1 in wire order, or from a wide number.
template <qk::WireObject Message>
Message fullMessage(bool wideNumbers = false) {
    Message message;
    MessageFiller wire(wideNumbers);
    message.fields(wire);
    return message;
}

}  // namespace support
