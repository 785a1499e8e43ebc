#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "gamemain/data/item_object.h"
#include "gamemain/data/resolve_entry.h"
#include "gamemain/logic/shop/shop_records.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/window_record.h"

/// What the kinds of the message box need beyond a text and a value.
namespace msgbox {

/// The player whom a paid master-and-slave operation aims at.
struct TargetPlayer {
    std::string name;
    uint64_t uid = 0;
};

using RechargeOffer = GoldRechargeData;

struct TwoItems {
    std::array<int32_t, 2> itemIds{};
    std::array<int32_t, 2> counts{};
};

struct InstanceReset {
    int32_t goldCost = 0;
    int32_t times = 0;
};

/// Equipment to resolve, or cards to sell.
struct ResolveOrder {
    bool isEquipment = false;
    std::vector<ResolveEntry> entries;
};

struct SoulExchange {
    int32_t needType = 0;
    int32_t needCount = 0;
    int32_t getType = 0;
    int32_t getCount = 0;
};

/// Copies of two entries of the player's storage; the box looks them up again before it acts.
struct InheritOrder {
    ItemObject source;
    ItemObject target;
    int32_t payMode = 0;  ///< 0 pays with money; anything else is the dearer way that keeps more.
};

/// The screen that asks a question which the player can switch off.
struct NoPromptAsker {
    WindowId window = {};
};

struct CardPlace {
    int32_t positionType = 0;  ///< 1 is the formation.
    int32_t index = 0;
};

struct EggExchange {
    int16_t listType = 0;
    int32_t count = 0;
};

struct CardTrainOffer {
    int32_t moneyCost = 0;
    int32_t goldCost = 0;
    int32_t pointCost = 0;
    std::array<uint16_t, 3> gains{};
    int32_t mode = 0;
    CardPlace card;
};

using Detail =
    std::variant<std::monostate, TargetPlayer, RechargeOffer, TwoItems, InstanceReset, ResolveOrder,
                 SoulExchange, InheritOrder, NoPromptAsker, CardPlace, EggExchange, CardTrainOffer>;

}  // namespace msgbox

/// The message box's record. A screen may hand it over long before a module opens the box; if another box
/// has replaced it by then, the kind finds no detail of its type and its button does nothing.
struct MsgBoxArgs {
    std::string text = {};
    int32_t value = 0;
    msgbox::Detail detail = {};

    /// Null when the detail is of another type.
    template <class T>
    const T* get() const {
        return std::get_if<T>(&detail);
    }
};

template <>
struct WindowRecord<PWN_MSG_BOX> : RecordIs<MsgBoxArgs> {};

/// Opens the box with a whole record: `MsgBoxWith(MSGBOX_CARBON_RESET, {.detail = InstanceReset{20, 2}});`
void MsgBoxWith(MsgBoxKind kind, const MsgBoxArgs& args);
