/*
 * Reads comma-separated resource files and hands them on row by row. `loadCsv` takes the whole
 * text, cuts it with `getNextLine`, builds a `CsvRow` from each line through `getNextToken`, and
 * passes the rows that the file's rule accepts to the caller's function. The row's accessors turn
 * cells into text, numbers or lists only when asked, and a missing cell reads as empty instead of
 * failing.
 */
#include "gamemain/data/csv.h"

#include <algorithm>

#include "engine/files/files.h"
#include "engine/platform/utf8.h"
#include "gamemain/data/resource_path.h"
#include "gamemain/shared/parse_number.h"

namespace {

constexpr size_t npos = std::string_view::npos;
constexpr int kAfterEnd = -1;
/// Far more than any table has; it keeps a line of nothing but commas from filling the memory.
constexpr size_t kMaxColumns = 64;
constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kListSeparators = "[],";

bool isInside(std::string_view text, int pos) {
    return pos >= 0 && static_cast<size_t>(pos) < text.size();
}

/// The comma that ends the cell starting at `start`, or npos when the cell runs to the end of the line.
size_t findCellEnd(std::string_view line, size_t start) {
    // A quote before the next comma moves the search behind its closing partner: in "a,b",c the
    // cell ends at the second comma. Without a closing quote the cell takes the rest of the line.
    const size_t first = line.find_first_of(",\"", start);
    if (first == npos || line[first] == ',') return first;
    const size_t closingQuote = line.find('"', first + 1);
    return closingQuote == npos ? npos : line.find(',', closingQuote);
}

/// The length of the number that the text starts with, blanks and sign included; 0 when there is none.
size_t numberLength(std::string_view text) {
    // For two blanks followed by -12] the result is 5. A sign without digits gives 0, so it does
    // not count as a number.
    size_t digits = std::min(text.find_first_not_of(" \t\v\f"), text.size());
    if (digits < text.size() && (text[digits] == '-' || text[digits] == '+')) ++digits;
    const size_t end = std::min(text.find_first_not_of("0123456789", digits), text.size());
    return end > digits ? end : 0;
}

void logFailure(const CsvFile& file) {
    if (file.failedLine.empty())
        logInfo(".. can not load %s  ...", resolvedPath(file.path));
    else
        Logger::log(file.failedLevel, file.failedLine, {});
}

void logSuccess(const CsvFile& file, int rowCount) {
    if (file.loadedLine.empty())
        logInfo(".. load %s ok.  total(%d) ...", resolvedPath(file.path), rowCount);
    else
        Logger::log(LOG_INFO, file.loadedLine, {LogValue(rowCount)});
}

}  // namespace

std::string CSVHelper::getNextLine(std::string_view text, int& pos) {
    if (!isInside(text, pos)) return {};
    const auto start = static_cast<size_t>(pos);
    const size_t end = text.find_first_of(kLineBreaks, start);
    // After a final line break `pos` becomes the text's size, not -1; both lie outside the text
    // and end the reading.
    pos = end == npos ? kAfterEnd
                      : static_cast<int>(std::min(text.find_first_not_of(kLineBreaks, end), text.size()));
    // When no break follows, `end` is npos and the oversized length is clamped to the rest of the
    // text.
    return std::string(text.substr(start, end - start));
}

std::string CSVHelper::getNextToken(std::string_view line, int& pos) {
    if (!isInside(line, pos)) return {};
    const auto start = static_cast<size_t>(pos);
    const size_t end = findCellEnd(line, start);
    // A comma at the very end of a line leaves `pos` at its size, so no empty last cell is made;
    // `CsvRow::text` returns empty for that column anyway.
    pos = end == npos ? kAfterEnd : static_cast<int>(end + 1);
    std::string cell(line.substr(start, end - start));
    eraseQuoteChar(cell);
    return cell;
}

void CSVHelper::eraseQuoteChar(std::string& text) {
    std::erase(text, '"');
}

int JsonHelper::parserJsonIntArray(std::string_view text, std::span<int> out) {
    size_t count = 0;
    size_t start = text.find_first_not_of(kListSeparators);
    // A run of separators counts as one, so [1,,3] gives 1 and 3, with 3 in second place. Lists
    // whose positions matter must write their zeros. Numbers beyond the size of `out` are ignored.
    while (start != npos && count < out.size()) {
        const size_t end = text.find_first_of(kListSeparators, start);
        out[count++] = parseInt(text.substr(start, end - start));
        start = text.find_first_not_of(kListSeparators, end);
    }
    return static_cast<int>(count);
}

CsvRow::CsvRow(std::string_view line) {
    for (int pos = 0; isInside(line, pos) && m_cells.size() < kMaxColumns;)
        m_cells.push_back(CSVHelper::getNextToken(line, pos));
}

std::string_view CsvRow::text(int column) const {
    if (column < 1 || static_cast<size_t>(column) > m_cells.size()) return {};
    return m_cells[static_cast<size_t>(column - 1)];
}

std::string CsvRow::string(int column, size_t maxBytes) const {
    return std::string(engine::utf8::cutToBytes(text(column), maxBytes));
}

int CsvRow::number(int column) const {
    return parseInt(text(column));
}

std::array<int, 3> CsvRow::scan(int column, std::string_view shape) const {
    constexpr std::string_view kNumber = "%d";
    std::array<int, 3> numbers{};
    std::string_view rest = text(column);
    // Shape and cell are consumed side by side. With the shape [%d,%d] the cell [3,x] gives 3, 0,
    // 0: the bracket, the 3 and the comma match, then x is no number and the loop stops. No more
    // than three numbers are read.
    for (size_t count = 0; !shape.empty() && count < numbers.size();) {
        if (shape.starts_with(kNumber)) {
            const size_t length = numberLength(rest);
            if (length == 0) break;
            numbers[count++] = parseInt(rest);
            rest.remove_prefix(length);
            shape.remove_prefix(kNumber.size());
        } else {
            if (!rest.starts_with(shape.front())) break;
            rest.remove_prefix(1);
            shape.remove_prefix(1);
        }
    }
    return numbers;
}

bool hasPositiveId(const CsvRow& row) {
    return row.id() > 0;
}

bool loadCsv(const CsvFile& file, const std::function<void(const CsvRow&)>& insert) {
    // A missing file and an empty one are treated alike from here on.
    const std::string text = engine::files().read(file.path).value_or("");
    if (text.empty()) {
        logFailure(file);
        return false;
    }
    int rowCount = 0;
    int pos = 0;
    // An empty line means the end of the text, as blank lines between rows are already skipped by
    // `getNextLine`.
    for (std::string line; !(line = CSVHelper::getNextLine(text, pos)).empty();) {
        const CsvRow row(line);
        if (!file.takesRow(row)) continue;
        // The row lives for this turn of the loop only, so `insert` must copy what it keeps and
        // not hold a view from `text`.
        insert(row);
        ++rowCount;
    }
    logSuccess(file, rowCount);
    return true;
}
