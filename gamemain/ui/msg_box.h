#pragma once

#include <cstdint>

#include "gamemain/data/l10n.h"

/// Selects the message box's panel and the fixed actions of its buttons. Details are in msg_box_args.h.
enum MsgBoxKind : int {
    MSGBOX_NOTICE = 0,
    MSGBOX_NET_LOSE = 1,
    MSGBOX_MONEY_NOT_ENOUGH = 2,
    MSGBOX_GOTO_PREPAY_VIP = 3,
    MSGBOX_GOTO_GOLD_RECHARGE = 4,
    MSGBOX_SOUL_NOT_ENOUGH = 5,
    MSGBOX_TOPMOST_NOTICE = 6,
    MSGBOX_HEALTH_NOT_ENOUGH = 7,
    MSGBOX_PUNISH_DISCIPLE = 8,    ///< Detail: TargetPlayer.
    MSGBOX_RESCUE_DISCIPLE = 9,    ///< Detail: TargetPlayer.
    MSGBOX_FORCE_APPRENTICE = 10,  ///< Detail: TargetPlayer.
    MSGBOX_RUN_AWAY = 11,
    MSGBOX_ABOUT = 12,
    MSGBOX_RECHARGE_GOLD = 13,  ///< Detail: RechargeOffer.
    MSGBOX_TWO_ITEMS = 14,      ///< Detail: TwoItems.
    MSGBOX_BUY_REVIVE = 15,
    MSGBOX_UPDATE_TIP = 16,
    MSGBOX_KICKOFF = 17,
    MSGBOX_TOKEN_NOT_ENOUGH = 18,
    MSGBOX_STONE_NOT_ENOUGH = 19,  ///< Value: the number of stones.
    MSGBOX_ARENA_BUY_CHALLENGE = 20,
    MSGBOX_ARENA_RESET_CD = 21,
    MSGBOX_CARBON_RESET = 22,   ///< Detail: InstanceReset.
    MSGBOX_ARENA_REVENGE = 23,  ///< Detail: TargetPlayer, the other player of the report.
    MSGBOX_RESOLVE_EQUIP = 24,  ///< Detail: ResolveOrder.
    MSGBOX_SOUL_EXCHANGE = 25,  ///< Detail: SoulExchange.
    MSGBOX_ARENA_SKIP_RANK = 26,
    MSGBOX_INHERIT = 27,  ///< Detail: InheritOrder.
    MSGBOX_LOGIN_ERROR = 28,
    MSGBOX_APK_NOT_SUPPORTED = 29,
    MSGBOX_BOOK_COMPOSE = 30,  ///< Value: the book.
    MSGBOX_OK_CANCEL = 31,
    MSGBOX_BOOK_SKIP_COMPOSE = 32,
    MSGBOX_BOOK_ROB_MATERIAL = 33,  ///< Value: the fragment.
    MSGBOX_GUESS_REVIVE = 34,
    MSGBOX_BOSS_BESTIR = 35,  ///< Value: the way to pay.
    MSGBOX_BOSS_CLEAR_CD = 36,
    MSGBOX_BOOK_MIANZHAN = 37,
    MSGBOX_LIELI_INHERIT = 38,    ///< Detail: InheritOrder.
    MSGBOX_NO_PROMPT = 39,        ///< Detail: NoPromptAsker.
    MSGBOX_REFRESH_QUALITY = 40,  ///< Detail: CardPlace.
    MSGBOX_EGG_EXCHANGE = 41,     ///< Detail: EggExchange.
    MSGBOX_DOWNLOAD_CONFIRM = 42,
    MSGBOX_CARD_TRAIN = 43,      ///< Detail: CardTrainOffer.
    MSGBOX_EXCHANGE_ZAOYI = 44,  ///< Value: what to exchange.
};

// There is one box: a second request replaces the first, and nothing comes back to the caller. A missing
// text opens nothing.

/// A notice with an OK button.
void MsgBox(const LocalizedText& text);
/// The text is cut to 249 bytes.
void MsgBox(MsgBoxKind kind, const LocalizedText& text);
/// The text is cut to 127 bytes; `value` reaches the kind's action.
void MsgBox(MsgBoxKind kind, const LocalizedText& text, int32_t value);
/// Opens the box with the record that it was last given.
void MsgBox(MsgBoxKind kind);
