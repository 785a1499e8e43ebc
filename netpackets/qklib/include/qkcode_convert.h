#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "netpackets/qklib/include/qkobject.h"

// The one wire format (docs/protocol.md). `CodeConvert(stream, value)` writes or reads, as the stream's
// type says, and returns the stream's error. Nothing here allocates, throws or logs.

namespace qk {

/// Why a conversion failed.
enum class CodeError {
    None = 0,
    BufferTooShort = -1,  ///< Also: the buffer is full, or an object's length is impossible.
    StringTooLong = -3,
    ArrayTooLong = -5,
};

/// The two directions of a stream.
struct bin_encode {
    using Byte = uint8_t;
};
struct bin_decode {
    using Byte = const uint8_t;
};

/// A cursor over the caller's bytes. The first error sticks, and no byte moves after it.
template <class Method>
class CCodeStream {
public:
    using Byte = typename Method::Byte;

    explicit CCodeStream(std::span<Byte> buffer) : m_buffer(buffer) {}

    size_t size() const { return m_buffer.size(); }
    size_t position() const { return m_position; }
    CodeError error() const { return m_error; }
    bool ok() const { return m_error == CodeError::None; }

    /// Records `error` unless there is one already, and returns the one that holds.
    CodeError fail(CodeError error) {
        if (ok()) m_error = error;
        return m_error;
    }

    /// Steps over the next `count` bytes and returns them, or fails the stream and returns null.
    [[gnu::always_inline]] Byte* take(size_t count) {
        if (count > size() - m_position) fail(CodeError::BufferTooShort);
        if (!ok()) return nullptr;
        return m_buffer.data() + std::exchange(m_position, m_position + count);
    }

    void seek(size_t position) {
        require(position <= size(), "position <= size()");
        m_position = position;
    }

private:
    std::span<Byte> m_buffer;
    size_t m_position = 0;
    CodeError m_error = CodeError::None;
};

using Writer = CCodeStream<bin_encode>;
using Reader = CCodeStream<bin_decode>;

/// What travels as a big-endian number of its own width.
template <class T>
concept WireNumber = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

/// A message or a record.
template <class T>
concept WireObject = std::derived_from<T, CCodeObject>;

/// The length and version words in front of every object's fields.
inline constexpr int32_t kObjectPrefixSize = 8;

namespace detail {

// Folds, where loops would do, because compilers turn these into one byte-swapping move.
template <size_t... I>
void storeBigEndian(uint8_t* bytes, uint64_t bits, std::index_sequence<I...>) {
    ((bytes[I] = static_cast<uint8_t>(bits >> (8 * (sizeof...(I) - 1 - I)))), ...);
}

template <class Bits, size_t... I>
Bits loadBigEndian(const uint8_t* bytes, std::index_sequence<I...>) {
    return static_cast<Bits>(((Bits{bytes[I]} << (8 * (sizeof...(I) - 1 - I))) | ...));
}

template <WireNumber T>
void store(uint8_t* bytes, T value) {
    storeBigEndian(bytes, static_cast<uint64_t>(value), std::make_index_sequence<sizeof(T)>());
}

template <WireNumber T>
T load(const uint8_t* bytes) {
    return static_cast<T>(
        loadBigEndian<std::make_unsigned_t<T>>(bytes, std::make_index_sequence<sizeof(T)>()));
}

void writeText(Writer& stream, std::string_view text);
/// The next text, which must be shorter than `capacity`; empty when the stream fails.
std::string_view readText(Reader& stream, int capacity);
/// The next element count: 0 when it is negative, and when it is above `capacity` and fails the stream.
int readCount(Reader& stream, int capacity);

}  // namespace detail

template <WireNumber T>
CodeError CodeConvert(Writer& stream, T value) {
    if (uint8_t* bytes = stream.take(sizeof(T))) detail::store(bytes, value);
    return stream.error();
}

// Inlined into every field list: calls would take a third of the decoding time.
template <WireNumber T>
[[gnu::always_inline]] inline CodeError CodeConvert(Reader& stream, T& value) {
    if (const uint8_t* bytes = stream.take(sizeof(T))) value = detail::load<T>(bytes);
    return stream.error();
}

template <int N>
CodeError CodeConvert(Writer& stream, const CSizeString<N>& text) {
    detail::writeText(stream, text);
    return stream.error();
}

template <int N>
CodeError CodeConvert(Reader& stream, CSizeString<N>& text) {
    const std::string_view received = detail::readText(stream, N);
    if (stream.ok()) text.Set(received);
    return stream.error();
}

template <class T, int N>
CodeError CodeConvert(Writer& stream, const CArray<T, N>& array) {
    CodeConvert(stream, int32_t{array.size()});
    for (const T& item : array) CodeConvert(stream, item);
    return stream.error();
}

template <class T, int N>
CodeError CodeConvert(Reader& stream, CArray<T, N>& array) {
    if (!stream.ok()) return stream.error();
    array.resize(detail::readCount(stream, N));
    if constexpr (std::same_as<T, uint8_t>) {
        const auto count = static_cast<size_t>(array.size());
        if (const uint8_t* bytes = stream.take(count)) std::copy_n(bytes, count, array.begin());
    } else {
        for (T& item : array) {
            if (CodeConvert(stream, item) != CodeError::None) break;
        }
    }
    return stream.error();
}

namespace detail {

/// The `wire` of a field list while its object is written.
class FieldWriter {
public:
    explicit FieldWriter(Writer& stream)
        : m_stream(stream), m_start(stream.position()), m_prefix(stream.take(kObjectPrefixSize)) {}

    template <class T>
    void operator()(const T& field, const char* /*name*/) {
        CodeConvert(m_stream, field);
    }

    void since(int32_t version) {
        require(m_version <= version, "t.__ver__ <= iVersion");
        m_version = version;
    }

    /// Fills in the length and the version, which are known only now.
    void finish() {
        if (!m_stream.ok()) return;
        store(m_prefix, static_cast<int32_t>(m_stream.position() - m_start));
        store(m_prefix + sizeof(int32_t), m_version);
    }

private:
    Writer& m_stream;
    size_t m_start;
    uint8_t* m_prefix;
    int32_t m_version = 0;
};

/// The `wire` of a field list while its object is read. A field is read if it starts inside the object
/// and the sender's version has its block.
class FieldReader {
public:
    explicit FieldReader(Reader& stream) : m_stream(stream) {
        const size_t start = stream.position();
        const uint8_t* prefix = stream.take(kObjectPrefixSize);
        if (!prefix) return;
        const auto length = load<int32_t>(prefix);
        if (length < kObjectPrefixSize || static_cast<size_t>(length) > stream.size() - start) {
            stream.fail(CodeError::BufferTooShort);
            return;
        }
        m_senderVersion = load<int32_t>(prefix + sizeof(int32_t));
        m_end = m_fieldsEnd = start + static_cast<size_t>(length);
    }

    template <class T>
    [[gnu::always_inline]] void operator()(T& field, const char* /*name*/) {
        if (m_stream.position() < m_fieldsEnd) CodeConvert(m_stream, field);
    }

    void since(int32_t version) {
        if (m_senderVersion >= version) {
            m_version = version;
        } else {
            m_fieldsEnd = 0;
        }
    }

    /// Steps over whatever a newer sender appended.
    void finish(CCodeObject& object) {
        if (!m_stream.ok()) return;
        object.__ver__ = m_version;
        m_stream.seek(m_end);
    }

private:
    Reader& m_stream;
    size_t m_end = 0;
    size_t m_fieldsEnd = 0;  ///< `m_end`, until a block comes that the sender does not have.
    int32_t m_senderVersion = 0;
    int32_t m_version = 0;
};

}  // namespace detail

/// Runs the field list of a constant object; `wire` must only look at the fields.
template <WireObject T>
void visitFields(const T& object, auto& wire) {
    const_cast<T&>(object).fields(wire);
}

template <WireObject T>
CodeError CodeConvert(Writer& stream, const T& object) {
    detail::FieldWriter wire(stream);
    visitFields(object, wire);
    wire.finish();
    return stream.error();
}

/// Fields that the sender left out keep their values, so decode into a fresh object.
template <WireObject T>
CodeError CodeConvert(Reader& stream, T& object) {
    detail::FieldReader wire(stream);
    object.fields(wire);
    wire.finish(object);
    return stream.error();
}

}  // namespace qk
