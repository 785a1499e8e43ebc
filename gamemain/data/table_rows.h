#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

/// The rows of a table that is indexed by id. It answers like an array that starts with `initialSize` empty
/// rows and grows by ten until every id fits, but stores only what was loaded, so a huge id costs nothing.
template <class Row>
class IndexedRows {
public:
    explicit IndexedRows(int initialSize) : m_size(initialSize) {}

    /// The row to fill for an id that is not negative.
    Row& place(int id) {
        if (id >= m_size) m_size += ((id - m_size) / kGrowth + 1) * kGrowth;
        return m_loaded[id];
    }

    /// An empty row for an id that fits but was not loaded; null for one that does not fit.
    const Row* at(int id) const {
        if (id < 0 || id >= m_size) return nullptr;
        const Row* row = findLoaded(id);
        return row ? row : &m_empty;
    }

    const Row* findLoaded(int id) const {
        const auto found = m_loaded.find(id);
        return found == m_loaded.end() ? nullptr : &found->second;
    }

    /// Empty rows included.
    int64_t size() const { return m_size; }
    int largestId() const { return m_loaded.empty() ? 0 : m_loaded.rbegin()->first; }
    const std::map<int, Row>& loaded() const { return m_loaded; }

private:
    static constexpr int kGrowth = 10;

    int64_t m_size;
    std::map<int, Row> m_loaded;
    Row m_empty{};
};

/// The rows of a table in file order.
template <class Row>
class ListedRows {
public:
    void append(Row row) { m_rows.push_back(std::move(row)); }

    /// Null outside the list.
    const Row* at(int index) const {
        return index >= 0 && index < size() ? &m_rows[static_cast<size_t>(index)] : nullptr;
    }

    /// The first row with that id, or null.
    const Row* findById(int id) const {
        for (const Row& row : m_rows)
            if (row.id == id) return &row;
        return nullptr;
    }

    int size() const { return static_cast<int>(m_rows.size()); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

private:
    std::vector<Row> m_rows;
};
