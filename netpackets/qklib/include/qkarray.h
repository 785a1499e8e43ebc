#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "netpackets/qklib/include/qkcheck.h"

namespace qk {

/// A list of at most COUNT elements that lives inside its message. It is a contiguous range, so it
/// works in a range-for and converts to `std::span<const T>`.
template <class T, int COUNT>
class CArray {
public:
    using value_type = T;

    CArray() : m_items() {}
    /// Takes the first COUNT of `items`.
    CArray(std::initializer_list<T> items) : CArray() { assign(items); }

    static constexpr int capacity() { return COUNT; }
    int size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    bool full() const { return m_count == COUNT; }

    T* begin() { return m_items.data(); }
    T* end() { return begin() + m_count; }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return begin() + m_count; }
    std::span<const T> span() const { return {begin(), end()}; }

    /// Any slot below the capacity may be read; those beyond `size()` hold default values.
    const T& operator[](int i) const { return begin()[checked(i)]; }
    T& operator[](int i) { return begin()[checked(i)]; }

    /// Appends `item` and returns its index, or returns -1 and changes nothing when the list is full.
    int AddOneItem(const T& item) {
        if (full()) return -1;
        begin()[m_count] = item;
        return m_count++;
    }

    /// Replaces the content with as many of `items` as fit; false when some did not.
    template <class Range>
    bool assign(const Range& items) {
        clear();
        for (const auto& item : items) {
            if (AddOneItem(item) < 0) return false;
        }
        return true;
    }

    /// Sets the size, held to 0..COUNT. Slots that drop out go back to their default values.
    void resize(int count) {
        count = std::clamp(count, 0, COUNT);
        for (int i = count; i < m_count; ++i) begin()[i] = T();
        m_count = count;
    }

    void clear() { resize(0); }

private:
    static int checked(int i) {
        require(i < COUNT && i >= 0, "i < COUNT && i >= 0");
        return i;
    }

    int m_count = 0;
    std::array<T, COUNT> m_items;
};

}  // namespace qk
