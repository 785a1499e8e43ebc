#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "gamemain/data/l10n.h"
#include "gamemain/ui/window_record.h"

/// What the tip window shows; the argument that it is opened with.
enum TipMode : int {
    TIP_MONEY = 0,
    TIP_GOLD = 1,
    TIP_ITEM = 2,  ///< The number is an item id.
    TIP_TEXT = 3,
    TIP_HEALTH_COST = 4,   ///< The amount of the full-health answer.
    TIP_EXTRA_AMOUNT = 5,  ///< The amount of an award of kind 5.
    TIP_AWARD_LIST = 6,    ///< A text on the wide panel.
};

using TipContent = std::variant<int32_t, std::string>;

template <>
struct WindowRecord<PWN_MSG_TIP> : RecordIs<TipContent> {};

/// Shows a text, as it is up to 512 bytes, for a second and a half. A missing text shows nothing.
void ShowTip(const LocalizedText& text);

/// Shows a localized text, formatted with `args` if there are any.
template <class... Args>
void ShowTip(TextId id, const Args&... args) {
    ShowTip(localized(id, args...));
}

/// Shows an amount, an item's name or an award list.
void ShowTip(TipMode mode, const TipContent& content);

/// Whether the role has reached `level`; if not, a tip says which level is needed.
bool passesLevelGate(int level);
