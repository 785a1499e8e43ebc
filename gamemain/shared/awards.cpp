/*
 * Turns awards from the server into records of amounts, or into items with counts, and shows them
 * as a tip, as the award list window or as an item popup. A server award is first parsed into a
 * record, optionally turning a currency into its pseudo-item, and the mode then picks the display.
 * Lists can show nothing but items, so an amount without a pseudo-item reaches the player through
 * a tip alone. The constant tables drive both parsing and display, and their order decides which
 * field wins when several are set.
 */
#include "gamemain/shared/awards.h"

#include <algorithm>
#include <array>

#include <fmt/printf.h>

#include "engine/platform/utf8.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/l10n.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/records.h"

namespace MiscUtils {
namespace {

using Award = qkCAwardDataMap;
using Field = int32_t Award::*;

/// One of the amounts that an award can be.
struct Amount {
    Field field;
    int subType;  ///< of an award of the kind `qk::CAward::kAmount`
    TextId label;
    const char* tipFormat;  ///< given the label and the amount
};
// Marks the `kind5` row, which parsing fills from the award type `kIngots` and not from a subtype;
// the row is in the table for `tipPiece`.
constexpr int kNoSubType = -1;

/// In the order in which a tip looks for something to say.
constexpr std::array kAmounts{
    Amount{&Award::money, 1, {2100}, " %sx%d"},   Amount{&Award::gold, 2, {2101}, " %sx%d "},
    Amount{&Award::health, 3, {2102}, " %s %d"},  Amount{&Award::token, 4, {2103}, " %s %d"},
    Amount{&Award::attr6, 6, {2104}, " %s %d"},   Amount{&Award::kind5, kNoSubType, {2105}, " %s %d"},
    Amount{&Award::soul7, 7, {2106}, " %s %d"},   Amount{&Award::soul8, 8, {2107}, " %s %d"},
    Amount{&Award::soul9, 9, {2108}, " %s %d"},   Amount{&Award::attr14, 14, {2109}, " %s"},
    Amount{&Award::attr15, 15, {2110}, " %s %d"},
};

// Health, token, attr6 and attr14 have no entry, so conversion leaves them with no item id and
// lists skip them.
constexpr std::array<std::pair<Field, int>, 7> kPseudoItems{{
    {&Award::money, item::kMoney},
    {&Award::gold, item::kExperience},
    {&Award::soul7, item::kBlueSoul},
    {&Award::soul8, item::kPurpleSoul},
    {&Award::soul9, item::kOrangeSoul},
    {&Award::kind5, item::kIngots},
    {&Award::attr15, item::kPoints},
}};

/// The fields that the tip window has a picture of its own for.
constexpr std::array<std::pair<Field, TipMode>, 4> kShortTips{{
    {&Award::money, TIP_MONEY},
    {&Award::gold, TIP_GOLD},
    {&Award::itemId, TIP_ITEM},
    {&Award::kind5, TIP_EXTRA_AMOUNT},
}};

constexpr size_t kMostTipPieces = 3;
// In bytes and for each piece, so three pieces come to at most 3 * 127 = 381.
constexpr size_t kLongestTipPiece = 127;

// The souls and attr15 are left out, so a single one of them goes to the list in the automatic
// mode.
bool isPlainAmount(const Award& award) {
    return award.gold || award.kind5 || award.money || award.token || award.attr6 || award.health ||
           award.attr14;
}

// The first nonzero amount in table order wins over the item: money 500 gives the label followed
// by "x500". An id that the item table lacks gives an empty piece, which adds nothing to the tip.
std::string tipPiece(const Award& award) {
    for (const Amount& amount : kAmounts) {
        if (award.*amount.field != 0) {
            return fmt::sprintf(amount.tipFormat, localized(amount.label).c_str(), award.*amount.field);
        }
    }
    if (!itemTable().hasItem(award.itemId)) return {};
    return fmt::sprintf(" %sx%d", itemTable().getItemName(award.itemId), award.itemCount);
}

bool showAsTip(std::span<const Award> awards) {
    for (const auto& [field, mode] : kShortTips) {
        // The size is tested before `front()`, which needs an entry. For an item the tip is given
        // the id, not the count.
        if (awards.size() == 1 && awards.front().*field != 0) {
            ShowTip(mode, awards.front().*field);
            return true;
        }
    }
    std::string text;
    // `first` must not be asked for more entries than the span has, hence the minimum; awards
    // after the third are not mentioned.
    for (const Award& award : awards.first(std::min(awards.size(), kMostTipPieces))) {
        text += engine::utf8::cutToBytes(tipPiece(award), kLongestTipPiece);
    }
    ShowTip(TIP_AWARD_LIST, text);
    return false;
}

bool showAsList(std::span<const Award> awards, bool convert) {
    AwardList items;
    for (const Award& given : awards) {
        const Award award = convert ? convertRoleAttr2ItemNo(given) : given;
        // If this skips every award, the list stays empty and no window opens.
        if (award.itemId != item::kNone) items.push_back({award.itemId, award.itemCount});
    }
    return showAwardList(items);
}

}  // namespace

Award parseQKCAward(const qk::CAward& award, bool convert) {
    const auto count = static_cast<int32_t>(award.m_ItemCount);
    Award parsed;
    switch (award.m_Type) {
    case qk::CAward::kAmount:
        // Subtype 3 with a count of 50 sets `health` to 50; an unknown subtype leaves the record
        // all zero.
        for (const Amount& amount : kAmounts) {
            if (amount.subType == award.m_SubType) parsed.*amount.field = count;
        }
        break;
    case qk::CAward::kOtherItem:
    case qk::CAward::kCard:
    case qk::CAward::kEquipment:
        parsed.itemId = static_cast<int32_t>(award.m_ItemID);
        parsed.itemCount = count;
        break;
    case qk::CAward::kIngots: parsed.kind5 = count; break;
    default: break;
    }
    return convert ? convertRoleAttr2ItemNo(parsed) : parsed;
}

// Converting twice is harmless: the result sets just the item id and count, which the table does
// not look at. Other fields are lost, so money 500 beside an item becomes 500 of the money item
// alone.
Award convertRoleAttr2ItemNo(const Award& award) {
    for (const auto& [field, itemId] : kPseudoItems) {
        if (award.*field != 0) return {.itemId = itemId, .itemCount = award.*field};
    }
    return award;
}

AwardItem toAwardItem(const qk::CAward& award) {
    const Award parsed = parseQKCAward(award, true);
    return {parsed.itemId, parsed.itemCount};
}

AwardItem toPlainAwardItem(const qk::CAward& award) {
    const AwardItem shown = toAwardItem(award);
    // The server's type is asked because after conversion a soul has an item id too and would pass
    // for a real item.
    const bool isItem = qk::CAward::isItem(award.m_Type);
    return isItem || shown.itemId == item::kMoney || shown.itemId == item::kExperience ? shown : AwardItem{};
}

AwardList toAwardList(std::span<const qk::CAward> awards) {
    AwardList items;
    for (const qk::CAward& award : awards) {
        if (const AwardItem entry = toAwardItem(award); entry.itemId != item::kNone) items.push_back(entry);
    }
    return items;
}

bool showQKCAwardListDetail(std::span<const qk::CAward> awards, eCAwardShowMode mode, bool convert) {
    std::vector<Award> parsed;
    // Conversion comes before the mode is chosen: converted money is already an item, so
    // `isPlainAmount` is false for it and the automatic mode takes the list.
    for (const qk::CAward& award : awards) parsed.push_back(parseQKCAward(award, convert));
    return showGameAwardListDetail(parsed, mode);
}

bool showGameAwardListDetail(std::span<const Award> awards, eCAwardShowMode mode) {
    // Also guards the `front()` calls below.
    if (awards.empty()) return false;
    switch (mode) {
    case AWARD_SHOW_AUTO:
        // The list gets the records unconverted here, so a currency shows in it only if the caller
        // converted it beforehand.
        return awards.size() == 1 && isPlainAmount(awards.front()) ? showAsTip(awards)
                                                                   : showAsList(awards, false);
    case AWARD_SHOW_TIP: return showAsTip(awards);
    case AWARD_SHOW_LIST: return showAsList(awards, true);
    case AWARD_SHOW_ITEM: return showAwardItem(awards.front().itemId);
    }
    return false;
}

bool showGameAwardDetail(const Award& award, eCAwardShowMode mode) {
    return showGameAwardListDetail({&award, 1}, mode);
}

bool showAwardList(const AwardList& items) {
    if (items.empty()) return false;
    windows().openWindowWith<PWN_COMBAT_WIN>(items);
    return true;
}

bool showAwardItem(int itemId) {
    if (!itemTable().hasItem(itemId)) return false;
    switch (ItemTable::getItemType(itemId)) {
    case ITEM_TYPE_ROLE_CARD: windows().openWindow(PWN_AWARD_CARD, itemId); return true;
    case ITEM_TYPE_EQUIP: windows().openWindow(PWN_AWARD_EQUIP, itemId); return true;
    case ITEM_TYPE_ETC: windows().openWindow(PWN_AWARD_ITEM, itemId); return true;
    case ITEM_TYPE_INVALID: break;
    }
    return false;
}

}  // namespace MiscUtils
