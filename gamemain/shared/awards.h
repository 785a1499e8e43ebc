#pragma once

#include <cstdint>
#include <span>

#include "gamemain/shared/award_item.h"

namespace qk {
struct CAward;
}

/// One award of the server, with a field for each kind of amount. Parsing sets one amount, or the item.
struct qkCAwardDataMap {
    int32_t money = 0;
    int32_t gold = 0;
    int32_t itemId = 0;
    int32_t itemCount = 0;
    int32_t health = 0;
    int32_t token = 0;  ///< stamina points
    int32_t attr6 = 0;
    int32_t kind5 = 0;
    int32_t soul7 = 0;  ///< the three kinds of card soul
    int32_t soul8 = 0;
    int32_t soul9 = 0;
    int32_t attr14 = 0;
    int32_t attr15 = 0;

    bool operator==(const qkCAwardDataMap&) const = default;
};

// A message's award array converts to the spans below, so showing what an answer brought is one call:
//
//     MiscUtils::showQKCAwardListDetail(answer.m_Awards);
namespace MiscUtils {

enum eCAwardShowMode {
    AWARD_SHOW_AUTO,  ///< a tip for a single plain amount, else the list
    AWARD_SHOW_TIP,   ///< the self-closing tip
    AWARD_SHOW_LIST,  ///< the award list window
    AWARD_SHOW_ITEM,  ///< the popup of the first entry's item
};

/// With `convert`, a currency that has a pseudo-item becomes that item.
qkCAwardDataMap parseQKCAward(const qk::CAward& award, bool convert);
/// The pseudo-item of the record's first currency alone; a record without such a currency as it is.
qkCAwardDataMap convertRoleAttr2ItemNo(const qkCAwardDataMap& award);

/// An award as an item with a count; the id is 0 for one that no item stands for.
AwardItem toAwardItem(const qk::CAward& award);
/// The same for money, experience and real items alone: all that chests and instances show.
AwardItem toPlainAwardItem(const qk::CAward& award);
/// Awards as items, in order, without those that no item stands for.
AwardList toAwardList(std::span<const qk::CAward> awards);

/// These return whether a window was opened, except that a tip composed of text counts as false.
bool showQKCAwardListDetail(std::span<const qk::CAward> awards, eCAwardShowMode mode = AWARD_SHOW_LIST,
                            bool convert = true);
bool showGameAwardListDetail(std::span<const qkCAwardDataMap> awards, eCAwardShowMode mode);
bool showGameAwardDetail(const qkCAwardDataMap& award, eCAwardShowMode mode);
/// Opens the award list window, unless the list is empty.
bool showAwardList(const AwardList& items);
/// Opens the popup for a card, a piece of equipment or another item, as the id says.
bool showAwardItem(int itemId);

}  // namespace MiscUtils
