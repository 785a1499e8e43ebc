/*
 * Fills item definitions from the cells of one CSV row each, and builds the placeholder that
 * answers for ids without a row. The readers take cells by fixed column number, and the three
 * files that go by number differ in layout, so a column moved in a file must be moved in its
 * reader too. The caller picks the object to fill; nothing here checks the id.
 */
#include "gamemain/data/item_property.h"

#include <algorithm>

#include "engine/platform/utf8.h"
#include "gamemain/data/csv.h"
#include "gamemain/data/saturate.h"

namespace {

constexpr size_t kNameBytes = 31;
constexpr size_t kUltimateNameBytes = 39;
constexpr size_t kDescriptionBytes = 255;
constexpr size_t kMaxFragments = 8;
constexpr size_t kMaxBaseAttributes = 3;
/// The card file names the soul that buys a card by its award sub-type, which starts here.
constexpr int kBlueSoulSubType = 7;

void makePlaceholder(ItemProperty& property) {
    property.itemId = 1;
    property.star = 1;
    property.name = "ErrorItem";
    property.picName = "null";
    property.largePicName = "chz02";
    property.description = "ErrorItem";
}

}  // namespace

void RoleCardProperty::initFromCSVRowText(const CsvRow& row) {
    itemId = row.id();
    star = row.number(3);
    name = row.string(4, kNameBytes);
    life = row.number(5);
    attack = row.number(6);
    defence = row.number(7);
    inbornLife = row.number(8);
    inbornAttack = row.number(9);
    inbornDefence = row.number(10);
    openChance = row.number(11);
    dodge = row.number(12);
    hit = row.number(13);
    crit = row.number(14);
    tenacity = row.number(15);
    parry = row.number(16);
    pierce = row.number(17);
    picName = row.string(18, kNameBytes);
    largePicName = row.string(19, kNameBytes);
    skillIds = row.list<8>(20);
    // A cell of "[8,30]" gives grade 8 - 7 = 1 and a price of 30.
    const auto price = row.scan(21, "[%d,%d]");
    // The subtraction runs in 64 bits, so a number near the lowest int cannot overflow before it
    // is narrowed.
    soulGrade = saturate(int64_t{price[0]} - kBlueSoulSubType);
    soulPrice = price[1];
    needVip = row.number(22);
    needLevel = row.number(23);
    qualityValue = row.number(24);
    ultimateName = row.string(25, kUltimateNameBytes);
    element = row.number(26);
    previewLevel = row.number(27);
    description = row.string(28, kDescriptionBytes);
    group = row.number(29);

    // The view points into `ultimateName`, which must not change during the loop. Cutting by the
    // size really taken keeps the view within bounds; a name of three characters leaves the last
    // two entries empty.
    std::string_view rest = ultimateName;
    for (std::string& character : ultimateCharacters) {
        character = rest.substr(0, engine::utf8::first(rest).length);
        rest.remove_prefix(character.size());
    }
}

void EquipProperty::initFromCSVRowText(const CsvRow& row) {
    itemId = row.id();
    star = row.number(3);
    subType = row.number(4);
    name = row.string(5, kNameBytes);
    picName = row.string(6, kNameBytes);
    largePicName = row.string(7, kNameBytes);
    sellPrice = row.number(9);
    needVip = row.number(10);
    description = row.string(11, kDescriptionBytes);

    // Three groups of type, value and value kind. The numbers 1, 50, 0, 0, 0, 0, 2, 10, 1 give two
    // bonuses: a group without a positive type is skipped, but the ones after it still count.
    const auto triples = row.list<kMaxBaseAttributes * 3>(8);
    for (size_t at = 0; at < triples.size(); at += 3) {
        if (triples[at] > 0)
            baseAttributes.push_back(
                {.type = triples[at], .value = triples[at + 1], .valueKind = triples[at + 2]});
    }
    const auto fragments = row.list<kMaxFragments>(13);
    // The list ends at its first 0, so 8, 9, 0, 12 keeps 8 and 9. With no 0 all eight stay.
    fragmentIds.assign(fragments.begin(), std::find(fragments.begin(), fragments.end(), 0));
}

void EtcProperty::initFromCSVRowText(const CsvRow& row) {
    itemId = row.id();
    star = row.number(2);
    name = row.string(3, kNameBytes);
    picName = row.string(4, kNameBytes);
    largePicName = row.string(5, kNameBytes);
    usable = row.number(10) != 0;
    description = row.string(11, kDescriptionBytes);
    const auto effect = row.list<2>(12);
    effectKind = effect[0];
    effectAmount = effect[1];
    sellPrice = row.number(13);
    serverSubType = row.number(14);
}

// Starts from an empty object because this file sets neither the use, the effect nor the server
// sub-type; values of an etcitem row with the same id would otherwise remain.
void EtcProperty::initFromCSVRowText_treasureitem(const CsvRow& row) {
    *this = {};
    itemId = row.id();
    name = row.string(2, kNameBytes);
    picName = row.string(3, kNameBytes);
    largePicName = picName;
    sellPrice = row.number(5);
    description = row.string(6, kDescriptionBytes);
    star = row.number(7);
}

// The object and its three parts all carry item id 1, so a caller cannot learn from them which id
// was asked for.
InvalidProperty::InvalidProperty() {
    makePlaceholder(*this);
    makePlaceholder(m_card);
    makePlaceholder(m_equip);
    makePlaceholder(m_etc);
    // `getServItemType` reports these sub-types for ids without a row.
    m_equip.subType = 1;
    m_etc.serverSubType = 1;
}
