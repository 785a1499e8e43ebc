/*
 * Loads the steps of the new-player guide under their ids and finds the step that follows an id.
 */
#include "gamemain/data/guide_table.h"

#include "gamemain/data/csv.h"

bool NewhandGuideCfgTable::loadTable() {
    return loadCsv({"config/etc/newhand_guide.csv"}, [this](const CsvRow& row) {
        // The word "null" in the talk column is stored as empty text. Enum columns are cast as
        // read, so a number without an enumerator is kept.
        m_rows.place(row.id()) = {.id = row.id(),
                                  .focusWindow = static_cast<WindowId>(row.number(2)),
                                  .focusTag = row.number(3),
                                  .type = static_cast<GuideType>(row.number(5)),
                                  .params = {row.number(6), row.number(7), row.number(8)},
                                  .talk = row.text(10) == "null" ? "" : row.string(10),
                                  .condition = static_cast<GuideCondition>(row.number(11)),
                                  .conditionParams = {row.number(12), row.number(13), row.number(14)}};
    });
}

int NewhandGuideCfgTable::getNextId(int id) const {
    // The search is strictly greater and the id need not exist: with steps 10 and 20, both 10 and
    // 15 lead to 20, and 20 leads to 0.
    const auto next = m_rows.loaded().upper_bound(id);
    return next == m_rows.loaded().end() ? 0 : next->first;
}
