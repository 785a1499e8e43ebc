#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamemain/shared/logger.h"

/// Cuts comma-separated text into lines and cells. `pos` moves on with each call and becomes -1 at the end;
/// outside the text it gives an empty string.
struct CSVHelper {
    /// Skips the blank lines that follow the line.
    static std::string getNextLine(std::string_view text, int& pos);
    /// Double quotes protect commas and are dropped, wherever they stand.
    static std::string getNextToken(std::string_view line, int& pos);
    static void eraseQuoteChar(std::string& text);
};

/// Reads list cells such as "[1,20,3]". Despite the name this is no JSON: brackets only separate.
struct JsonHelper {
    /// Returns how many numbers it stored; the rest of `out` is left as it was.
    static int parserJsonIntArray(std::string_view text, std::span<int> out);
};

/// The cells of one line. Columns count from 1, and one that the line lacks reads as empty or 0.
class CsvRow {
public:
    explicit CsvRow(std::string_view line);

    std::string_view text(int column) const;
    std::string string(int column) const { return std::string(text(column)); }
    /// At most `maxBytes` of the cell, cut at a whole character.
    std::string string(int column, size_t maxBytes) const;
    int number(int column) const;
    int id() const { return number(1); }

    /// The first numbers of a list cell, then zeros.
    template <size_t Count>
    std::array<int, Count> list(int column) const {
        std::array<int, Count> numbers{};
        JsonHelper::parserJsonIntArray(text(column), numbers);
        return numbers;
    }

    /// The numbers of a cell with a fixed shape such as "[%d,%d]"; zeros from where it stops matching.
    std::array<int, 3> scan(int column, std::string_view shape) const;

private:
    std::vector<std::string> m_cells;
};

/// The usual rule for taking a row, which also skips the header.
bool hasPositiveId(const CsvRow& row);

/// The failure line of the mission files, which a few other tables log as well.
constexpr std::string_view kMissionTableFailed = ".. can not load mission table  ...";

/// A table file, and what sets its loading apart from the usual.
struct CsvFile {
    std::string_view path;
    std::string_view loadedLine = {};  ///< a log format for the row count; empty for the usual line
    std::string_view failedLine = {};  ///< empty for the usual line
    LogLevel failedLevel = LOG_INFO;
    bool (*takesRow)(const CsvRow&) = hasPositiveId;
};

/// Hands `insert` every row of a resource file that its rule takes, and logs the outcome.
/// False when the file is missing or empty.
bool loadCsv(const CsvFile& file, const std::function<void(const CsvRow&)>& insert);
