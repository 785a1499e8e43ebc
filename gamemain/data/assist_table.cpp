/*
 * Fills the help pages from two files: topics, and entries that point to a topic through
 * `topicId`. Longer texts are cut to a byte limit as they are read.
 */
#include "gamemain/data/assist_table.h"

#include "gamemain/data/csv.h"

namespace {

constexpr size_t kPicNameBytes = 15;
constexpr size_t kTitleBytes = 31;
constexpr size_t kTextBytes = 255;

}  // namespace

bool AssistTable::loadFromFile() {
    loadCsv({"config/etc/assisttype.csv"}, [this](const CsvRow& row) {
        m_topics.append({.id = row.id(),
                         .name = row.string(2, kTitleBytes),
                         .normalPicName = row.string(3, kPicNameBytes),
                         .selectedPicName = row.string(4, kPicNameBytes)});
    });
    // Column 5 is not read, and `topicId` is not checked against the topics.
    loadCsv({"config/etc/assistdetail.csv"}, [this](const CsvRow& row) {
        m_entries.append({.id = row.id(),
                          .topicId = row.number(2),
                          .title = row.string(3, kTitleBytes),
                          .needLevel = row.number(4),
                          .windowId = row.number(6),
                          .windowArgument = row.number(7),
                          .text = row.string(8, kTextBytes)});
    });
    // Neither load's result is passed on; a missing file shows in the log and as an empty list.
    return true;
}
