#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamemain/data/csv.h"
#include "gamemain/data/item_ids.h"
#include "gamemain/data/item_property.h"
#include "sandbox/server/kit/award.h"

namespace sandbox {

/// A row of a table of the pack. Columns go by the names in the table's header, which are those of its
/// `Table(...)` in the generator; a name that the header lacks stops the program.
class Row {
public:
    using Header = std::vector<std::string>;
    Row(std::shared_ptr<const Header> header, std::string_view line);

    int id() const { return m_cells.id(); }
    int number(std::string_view column) const { return m_cells.number(find(column)); }
    std::string text(std::string_view column) const { return m_cells.string(find(column)); }
    /// All the numbers of a list cell, however it is bracketed.
    std::vector<int> numbers(std::string_view column) const;
    Awards awards(std::string_view column) const { return award::fromNumbers(numbers(column)); }
    /// The cells by number, as the client's own row classes read them.
    const CsvRow& cells() const { return m_cells; }

private:
    int find(std::string_view column) const;

    std::shared_ptr<const Header> m_header;
    CsvRow m_cells;
};

/// The pack, as the server reads it. It shares nothing with the client's tables, which may not be loaded
/// yet, or be loaded anew, in the same process. A table is read when it is first needed.
class Content {
public:
    /// The folders are searched in order.
    explicit Content(std::vector<std::string> folders);

    std::optional<std::string> read(std::string_view path) const;

    /// In file order; empty for a missing file.
    const std::vector<Row>& rows(std::string_view path) const;
    /// The first row with that id, or null.
    const Row* findRow(std::string_view path, int id) const;
    /// The same, but a missing row refuses the request.
    const Row& row(std::string_view path, int id) const;

    // The item definitions by id.
    const std::map<int, RoleCardProperty>& cards() const;
    const std::map<int, EquipProperty>& equipment() const;
    const std::map<int, EtcProperty>& items() const;
    // An id without such a definition refuses the request.
    const RoleCardProperty& card(int id) const;
    const EquipProperty& equip(int id) const;
    const EtcProperty& item(int id) const;
    const ItemProperty& anyItem(int id) const;

    /// What has levels. Books have no curve.
    enum class Curve { Role, Card, Charm, Weapon, Armour };
    static Curve curveOf(const EquipProperty& piece);
    int maxLevel(Curve curve) const;
    /// The experience, counted from zero, at which the level is reached.
    int expOfLevel(Curve curve, int level) const;
    int levelOfExp(Curve curve, int exp) const;

private:
    const std::vector<int>& totals(Curve curve) const;

    std::vector<std::string> m_folders;
    mutable std::map<Curve, std::vector<int>> m_totals;
    mutable std::map<std::string, std::vector<Row>, std::less<>> m_tables;
    mutable std::map<int, RoleCardProperty> m_cards;
    mutable std::map<int, EquipProperty> m_equipment;
    mutable std::map<int, EtcProperty> m_items;
};

}  // namespace sandbox
