/*
 * Reads the game's tables from a list of folders and answers questions about them. Raw tables are
 * split into rows on first use and cached; the typed definitions of cards, equipment and items and
 * the experience curves are built from those rows and cached in turn. Lookups by id either give a
 * reference into a cache or refuse the request.
 */
#include "sandbox/server/kit/content.h"

#include <algorithm>
#include <array>

#include "engine/files/disk.h"
#include "engine/platform/check.h"
#include "sandbox/server/kit/refusal.h"

namespace sandbox {
namespace {

// Names the table and the column that hold a curve's totals; the three equipment curves share one
// table.
struct CurveColumn {
    std::string_view path;
    std::string_view column;
};
/// By `Content::Curve`.
constexpr std::array<CurveColumn, 5> kCurves{{
    {"config/etc/levelexptbl.csv", "total"},
    {"config/etc/cardlevelexptbl.csv", "total"},
    {"config/etc/equiplevelexptbl.csv", "charm_total"},
    {"config/etc/equiplevelexptbl.csv", "weapon_total"},
    {"config/etc/equiplevelexptbl.csv", "armour_total"},
}};

// Returned as a shared pointer so that all rows of a table use one copy of the column names.
std::shared_ptr<const Row::Header> readHeader(std::string_view line) {
    auto names = std::make_shared<Row::Header>();
    for (int pos = 0; pos >= 0 && pos < std::ssize(line);)
        names->push_back(CSVHelper::getNextToken(line, pos));
    return names;
}

template <class Definition>
const Definition& definitionOf(const std::map<int, Definition>& definitions, int id) {
    const auto found = definitions.find(id);
    // The id is logged first, because the refusal on the next line does not carry it.
    if (found == definitions.end()) logConsole("sandbox: the pack has no such item as %d", id);
    require(found != definitions.end());
    return found->second;
}

}  // namespace

Row::Row(std::shared_ptr<const Header> header, std::string_view line)
    : m_header(std::move(header)), m_cells(line) {}

std::vector<int> Row::numbers(std::string_view column) const {
    const std::string_view cell = m_cells.text(find(column));
    // A cell cannot hold more numbers than characters, so its length is room enough. The list is
    // then cut to the count found: "[3,14]" starts with 6 places and ends with 2.
    std::vector<int> list(cell.size());
    list.resize(static_cast<size_t>(JsonHelper::parserJsonIntArray(cell, list)));
    return list;
}

int Row::find(std::string_view column) const {
    const auto found = std::ranges::find(*m_header, column);
    if (found == m_header->end()) logConsole("sandbox: a table has no column \"%s\"", column);
    ENGINE_CHECK(found != m_header->end());
    // Columns count from 1 here, so the first name in the header gives 1.
    return static_cast<int>(found - m_header->begin()) + 1;
}

Content::Content(std::vector<std::string> folders) : m_folders(std::move(folders)) {}

std::optional<std::string> Content::read(std::string_view path) const {
    // The first folder that has the file wins, so the order of the folders decides which one
    // overrides another.
    for (const std::string& folder : m_folders)
        if (auto text = engine::disk::read(engine::disk::asFolder(folder).append(path))) return text;
    return std::nullopt;
}

const std::vector<Row>& Content::rows(std::string_view path) const {
    if (const auto known = m_tables.find(path); known != m_tables.end()) return known->second;

    // The entry is made before reading, so a missing file is remembered as an empty table and not
    // looked for again.
    std::vector<Row>& table = m_tables[std::string(path)];
    const std::string text = read(path).value_or("");
    int pos = 0;
    const auto header = readHeader(CSVHelper::getNextLine(text, pos));
    // An empty line ends the table, just as the end of the text does.
    for (std::string line; !(line = CSVHelper::getNextLine(text, pos)).empty();)
        table.emplace_back(header, line);
    return table;
}

const Row* Content::findRow(std::string_view path, int id) const {
    const std::vector<Row>& table = rows(path);
    // A linear search that takes the first row with the id. A caller that can do without the row
    // uses this function; row() refuses instead.
    const auto found = std::ranges::find(table, id, &Row::id);
    return found == table.end() ? nullptr : &*found;
}

const Row& Content::row(std::string_view path, int id) const {
    const Row* found = findRow(path, id);
    require(found != nullptr);
    return *found;
}

const std::map<int, RoleCardProperty>& Content::cards() const {
    // Filled on the first call, and after that the parsed map is reused. The other two maps work
    // the same way.
    if (m_cards.empty()) {
        for (const Row& line : rows("config/item/rolecard.csv"))
            m_cards[line.id()].initFromCSVRowText(line.cells());
    }
    return m_cards;
}

const std::map<int, EquipProperty>& Content::equipment() const {
    if (m_equipment.empty()) {
        for (const Row& line : rows("config/item/equip.csv"))
            m_equipment[line.id()].initFromCSVRowText(line.cells());
    }
    return m_equipment;
}

const std::map<int, EtcProperty>& Content::items() const {
    if (m_items.empty()) {
        for (const Row& line : rows("config/item/etcitem.csv"))
            m_items[line.id()].initFromCSVRowText(line.cells());
        // Treasures have a parser of their own but share the map with the other items, so one
        // lookup by id finds both.
        for (const Row& line : rows("config/item/treasureitem.csv"))
            m_items[line.id()].initFromCSVRowText_treasureitem(line.cells());
    }
    return m_items;
}

const RoleCardProperty& Content::card(int id) const {
    return definitionOf(cards(), id);
}

const EquipProperty& Content::equip(int id) const {
    return definitionOf(equipment(), id);
}

const EtcProperty& Content::item(int id) const {
    return definitionOf(items(), id);
}

const ItemProperty& Content::anyItem(int id) const {
    // The id ranges decide the table: cards lie below kFirstEquip, equipment below kFirstEtc, and
    // the rest are items.
    if (id < item::kFirstEquip) return card(id);
    if (id < item::kFirstEtc) return equip(id);
    return item(id);
}

Content::Curve Content::curveOf(const EquipProperty& piece) {
    switch (piece.subType) {
    case EQUIP_KIND_CHARM: return Curve::Charm;
    case EQUIP_KIND_WEAPON: return Curve::Weapon;
    case EQUIP_KIND_ARMOUR: return Curve::Armour;
    // Refusing does not return, so no value is needed after the switch.
    default: refuse(kBadRequest);
    }
}

const std::vector<int>& Content::totals(Curve curve) const {
    std::vector<int>& list = m_totals[curve];
    if (list.empty()) {
        const CurveColumn& source = kCurves.at(static_cast<size_t>(curve));
        for (const Row& level : rows(source.path)) list.push_back(level.number(source.column));
        // An empty table still counts as one level with a total of 0. Without this the highest
        // level would be 0, and expOfLevel() would clamp to a range whose upper end lies below its
        // lower one.
        if (list.empty()) list.push_back(0);
    }
    return list;
}

int Content::maxLevel(Curve curve) const {
    return static_cast<int>(totals(curve).size());
}

int Content::expOfLevel(Curve curve, int level) const {
    // Levels start at 1 and the list at 0. Levels out of range take the value of the nearest end.
    return totals(curve)[static_cast<size_t>(std::clamp(level, 1, maxLevel(curve)) - 1)];
}

int Content::levelOfExp(Curve curve, int exp) const {
    const std::vector<int>& list = totals(curve);
    // The level is the number of totals not above exp, which needs them in ascending order. With
    // totals 0, 100 and 300, 99 gives level 1, 100 gives 2, and anything from 300 up gives 3. An
    // exp below the first total still gives level 1.
    return std::max(1, static_cast<int>(std::ranges::upper_bound(list, exp) - list.begin()));
}

}  // namespace sandbox
