// Whatever a table file holds, every table loads it and answers for the ids that it names.

#include "gamemain/data/config_tables.h"
#include "gamemain/data/csv.h"
#include "gamemain/data/format.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/mission_tables.h"
#include "tests/support/test_host.h"

namespace {

// Paths below config/ without their ending: "etc/shop" becomes "config/etc/shop.csv". A table
// whose file is not listed here would not get the input.
constexpr const char* kFiles[] = {"item/rolecard",
                                  "item/equip",
                                  "item/etcitem",
                                  "item/treasureitem",
                                  "etc/achivement",
                                  "etc/activebar",
                                  "etc/assistdetail",
                                  "etc/assisttype",
                                  "etc/bossawardexplain",
                                  "etc/boxaward",
                                  "etc/carbon",
                                  "etc/cardlevelexptbl",
                                  "etc/combatbg",
                                  "etc/dialog",
                                  "etc/enemyaward",
                                  "etc/equiplevelexptbl",
                                  "etc/jiuguan_bet",
                                  "etc/levelexptbl",
                                  "etc/maptable",
                                  "etc/mission0",
                                  "etc/neili",
                                  "etc/newhand_guide",
                                  "etc/npc",
                                  "etc/pic_offset",
                                  "etc/PrepayVip",
                                  "etc/qualitylevel",
                                  "etc/shoot",
                                  "etc/shop",
                                  "etc/shoplimit",
                                  "etc/skill",
                                  "etc/SoulToMoney",
                                  "etc/soultosoul",
                                  "etc/treasure",
                                  "etc/vipprivilege"};

// Takes a row of the shop file and asks other tables about its id, which comes from the input and
// need not exist there. The results are dropped, since surviving the calls is what counts.
void lookUp(const CsvRow& row) {
    itemTable().getServItemType(row.id());
    itemTable().getItemIconFilePath(row.id());
    MissionTable::instance().getGateIconPath(0, row.id(), row.number(2));
    // Cell 2 serves as the format itself, so its placeholders can disagree with the three
    // arguments in number and type: "%s%s%s%s" asks for a fourth.
    formatText(row.text(2), row.id(), row.text(3), 0.5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static support::TestDevice device;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The files hold the same bytes, so a table reads the input by its own columns. They have to
    // be in place before the ConfigTables object below is built.
    for (const char* name : kFiles) device.addFile(formatText("config/%s.csv", name), text);

    const ConfigTables tables;
    // The shop file is one of those above, so the rows handed to lookUp come from the input as
    // well.
    loadCsv({"config/etc/shop.csv"}, lookUp);

    device.clearConsole();
    return 0;
}
