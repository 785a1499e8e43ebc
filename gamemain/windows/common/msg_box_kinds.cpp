/*
 * Decides what each kind of message box shows and which buttons it answers. One constant table
 * holds a row per kind, naming tags of the layout, an optional fill function and the callbacks or
 * actions behind the buttons. The window walks all rows once to bind buttons, then looks up a
 * single row whenever a box is shown or closed. Fill functions read the record behind the box and
 * write localized texts into the labels of their panel; they keep no state, so a refill depends
 * only on the record, the game data and the text table.
 */
#include "gamemain/windows/common/msg_box_kinds.h"

#include <algorithm>
#include <array>

#include "gamemain/data/force_level.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/windows/common/payment.h"

namespace msgbox {
namespace {

using Listener = GWMsgBox_EventListener;

/// The detail, or a blank one when another box has replaced the record.
template <class T>
T detailOrBlank(const MsgBoxArgs& args) {
    // `get` yields null when the record holds no detail of type T. Returning by value lets the
    // fill functions read fields without a null check; they then show the default values of T.
    const T* detail = args.get<T>();
    return detail ? *detail : T{};
}

// Asked anew at each fill, so a price that changes between two openings is shown correctly the
// second time.
int slaveOperationGold() {
    return logic<GameLogic_Social>().getOperateNeedGold();
}

// Tags and text id are template parameters because `Kind::Fill` is a plain function pointer and
// cannot carry values of its own. `fillSlaveOperation<20074, 115, 20075>` writes text 115 with the
// target's name into label 20074, and text 118 with the price into label 20075.
template <int QuestionLabel, uint32_t QuestionText, int PriceLabel>
void fillSlaveOperation(const NodeLookup& box, const MsgBoxArgs& args) {
    constexpr TextId kPrice{118};
    box.label(QuestionLabel).setText(localized(TextId{QuestionText}, detailOrBlank<TargetPlayer>(args).name));
    box.label(PriceLabel).setText(localized(kPrice, slaveOperationGold()));
}

// Shows the same gold price as the other slave operations, but names no target, so the record is
// not read.
void fillRunAway(const NodeLookup& box, const MsgBoxArgs&) {
    constexpr int kLabel = 20105;
    constexpr TextId kPrice{119};
    box.label(kLabel).setText(localized(kPrice, slaveOperationGold()));
}

void fillRecharge(const NodeLookup& box, const MsgBoxArgs& args) {
    showPackage(box, detailOrBlank<RechargeOffer>(args));
}

// Label i belongs to `itemIds[i]` and `counts[i]`, so the two lists of the record must run in
// parallel, with an entry for each of the two labels.
void fillTwoItems(const NodeLookup& box, const MsgBoxArgs& args) {
    constexpr std::array kLabels{20131, 20132};
    constexpr TextId kItemAndCount{130};
    const auto items = detailOrBlank<TwoItems>(args);
    for (size_t i = 0; i < kLabels.size(); ++i) {
        const ItemProperty* item = itemTable().getItemProperty(items.itemIds[i]);
        // The item table gives null for an id it does not know, so the pointer has to be tested
        // before `getName()`. A count of 0 marks a slot without an item.
        if (item && items.counts[i] != 0)
            box.label(kLabels[i]).setText(localized(kItemAndCount, item->getName(), items.counts[i]));
    }
}

void fillRevive(const NodeLookup& box, const MsgBoxArgs&) {
    constexpr int kLabel = 20140;
    constexpr TextId kPrice{612};
    constexpr float kLevelsPerStep = 5;
    // A base price of 1 plus 0.99, which turns the cut to `int` below into rounding up. Squares of
    // level / 5 move in steps of 0.04, so the smallest fraction above a whole number still reaches
    // the next one.
    constexpr double kBasePriceRoundedUp = 1.99;
    constexpr double kHighestPrice = std::numeric_limits<int>::max();
    // The level becomes a float before the division; an integer division would give levels 30 to
    // 34 the same price.
    const float steps = static_cast<float>(hero().getRoleLevel()) / kLevelsPerStep;
    // The limit is applied while the price is still a double, because converting a double beyond
    // the range of `int` is undefined behaviour.
    const double price = std::min(static_cast<double>(steps * steps) + kBasePriceRoundedUp, kHighestPrice);
    box.label(kLabel).setText(localized(kPrice, static_cast<int>(price)));
}

// The number comes straight from the record's `value`, so this kind needs no detail.
void fillStoneShortage(const NodeLookup& box, const MsgBoxArgs& args) {
    constexpr int kLabel = 20181;
    constexpr TextId kQuestion{623};
    box.label(kLabel).setText(localized(kQuestion, args.value));
}

void fillInstanceReset(const NodeLookup& box, const MsgBoxArgs& args) {
    // The second tag follows from the first: 20210 for the cost and 20211 for the times. The
    // layout must keep them adjacent.
    enum { kCostLabel = 20210, kTimesLabel };
    constexpr TextId kCost{314}, kTimes{315};
    const auto reset = detailOrBlank<InstanceReset>(args);
    box.label(kCostLabel).setText(localized(kCost, reset.goldCost));
    box.label(kTimesLabel).setText(localized(kTimes, reset.times));
}

// One panel serves two orders, and the detail only selects the question; neither text takes an
// argument.
void fillResolve(const NodeLookup& box, const MsgBoxArgs& args) {
    constexpr int kLabel = 20230;
    constexpr TextId kSellCards{185}, kResolveEquipment{186};
    box.label(kLabel).setText(
        localized(detailOrBlank<ResolveOrder>(args).isEquipment ? kResolveEquipment : kSellCards));
}

// The question reads its arguments in a fixed order: count and name of the soul given up, then
// count and name of the soul received. Text 139 must keep its placeholders in that order.
void fillSoulExchange(const NodeLookup& box, const MsgBoxArgs& args) {
    constexpr int kLabel = 20240;
    // Soul names lie one after another in the text table, starting at id 3 for type 0, so type 2
    // is named by text 5. A new soul type needs its name at the matching id.
    constexpr TextId kQuestion{139}, kFirstSoulName{3};
    const auto deal = detailOrBlank<SoulExchange>(args);
    box.label(kLabel).setText(localized(kQuestion, deal.needCount, localized(kFirstSoulName + deal.needType),
                                        deal.getCount, localized(kFirstSoulName + deal.getType)));
}

// The amount passed on is computed in integers and rounds down. A growth of 7 shows 7 / 2 = 3 for
// money and 7 * 4 / 5 = 28 / 5 = 5 for gold. Multiplying before dividing matters, since 4 / 5
// alone would be 0.
void fillInherit(const NodeLookup& box, const MsgBoxArgs& args) {
    constexpr int kLabel = 20260;
    constexpr TextId kWithMoney{171}, kWithGold{172};
    const auto order = detailOrBlank<InheritOrder>(args);
    const std::string source = itemTable().getItemName(order.source.itemId);
    const std::string target = itemTable().getItemName(order.target.itemId);
    // Stays 0 for an empty source, whose attributes are then not read. The 64-bit type leaves room
    // for the multiplication by 4 further down.
    int64_t growth = 0;
    if (!order.source.isEmpty()) {
        // Role cards pass on experience, while every other item type is treated as equipment and
        // passes on its level.
        growth = order.source.getType() == ITEM_TYPE_ROLE_CARD ? order.source.getCardAttrEx().exp
                                                               : order.source.getEquipAttrEx().level;
    }
    const int money = logic<GameLogic_Hero>().getInheritCostMoney();
    // Paying with gold costs money as well, so the gold text takes both prices, gold first, and
    // the money text takes only one.
    const int gold = logic<GameLogic_Hero>().getInheritCostGold();
    // Money passes on half of the growth, gold four fifths.
    box.label(kLabel).setText(
        order.payMode == 0
            ? localized(kWithMoney, money, source, target, target, growth / 2, source)
            : localized(kWithGold, gold, money, source, target, target, growth * 4 / 5, source));
}

// Uses the same order record as `fillInherit`, but passes on the card's inner level. The amount
// kept depends on the way of paying and is shown as a stage and a step, both derived from the one
// number `kept`.
void fillForceInherit(const NodeLookup& box, const MsgBoxArgs& args) {
    constexpr int kLabel = 20300;
    constexpr TextId kPlain{2215}, kDear{2216};
    const auto order = detailOrBlank<InheritOrder>(args);
    const std::string source = itemTable().getItemName(order.source.itemId);
    const std::string target = itemTable().getItemName(order.target.itemId);
    // A `payMode` of 0 is the plain way; any other value counts as the dear one, both for the
    // amount kept and for the text.
    const bool dear = order.payMode != 0;
    const int64_t kept = force_level::inherited(order.source.getCardAttrEx().innerLevel, dear);
    box.label(kLabel).setText(localized(dear ? kDear : kPlain, source, target, target,
                                        force_level::stageOf(kept), force_level::stepOf(kept), source));
}

// Only a `value` of 1 selects the second text; every other number falls back to the first.
void fillBossBestir(const NodeLookup& box, const MsgBoxArgs& args) {
    constexpr int kLabel = 20280;
    constexpr int kSecondWayToPay = 1;
    constexpr TextId kFirstWay{557}, kSecondWay{558};
    box.label(kLabel).setText(localized(args.value == kSecondWayToPay ? kSecondWay : kFirstWay));
}

// The question comes from the text table. That is why the row has a fill function and leaves
// `text` unset, which would show the record's own string instead.
void fillBossCooldown(const NodeLookup& box, const MsgBoxArgs&) {
    constexpr int kLabel = 20290;
    constexpr TextId kQuestion{559};
    box.label(kLabel).setText(localized(kQuestion));
}

void fillCardTrain(const NodeLookup& box, const MsgBoxArgs& args) {
    // The tags continue from 20343: 20344 for the points and 20345 for the first gain.
    enum { kGoldLabel = 20343, kPointsLabel, kFirstGainLabel };
    constexpr TextId kGold{515}, kPoints{516};
    const auto offer = detailOrBlank<CardTrainOffer>(args);
    box.label(kGoldLabel).setText(localized(kGold, offer.goldCost));
    box.label(kPointsLabel).setText(localized(kPoints, offer.pointCost));
    int gainLabel = kFirstGainLabel;
    // Gains fill consecutive labels, so the third one lands in 20347 and a gain of 12 reads "+12".
    // The layout needs a label for each entry of `gains`.
    for (const uint16_t gain : offer.gains) box.label(gainLabel++).setText(formatText("+%d", gain));
}

/// For panels whose parts a layout may have hidden.
template <int... Tags>
void showNodes(const NodeLookup& box, const MsgBoxArgs&) {
    (box.node(Tags).show(), ...);
}

/// The shared panel with a text and OK.
constexpr Kind notice(MsgBoxKind kind, Kind::Action onOk) {
    // The row names no OK tag, because the window binds the shared OK button once and finds the
    // action through the kind that is open.
    return {.kind = kind, .panel = kNoticePanel, .text = kNoticeText, .onOk = onOk};
}

/// The shared panel with a text, OK and Cancel.
constexpr Kind question(MsgBoxKind kind, Kind::Action onOk, Kind::Action onCancel = nullptr) {
    // Without an `onCancel`, the Cancel button just closes the box.
    return {.kind = kind, .panel = kQuestionPanel, .text = kQuestionText, .onOk = onOk, .onCancel = onCancel};
}

// clang-format off
constexpr auto kKinds = std::to_array<Kind>({
    notice(MSGBOX_NOTICE, leaveEndedBossFight),
    {.kind = MSGBOX_NET_LOSE, .panel = 2000,
     .button = {20001, &Listener::netLose_btnReLoginCallback}},
    {.kind = MSGBOX_MONEY_NOT_ENOUGH, .panel = 2001,
     .button = {20011, &Listener::moneyNotEnough_btnTaxCallback}, .ok = 20012},
    {.kind = MSGBOX_GOTO_PREPAY_VIP, .panel = 2002, .text = 20020,
     .button = {20021, &Listener::GotoPrepayVip_btnCallback}, .ok = 20022},
    {.kind = MSGBOX_GOTO_GOLD_RECHARGE, .panel = 2003,
     .button = {20031, &Listener::GotoGoldRecharge_btnCallback}, .ok = 20032},
    {.kind = MSGBOX_SOUL_NOT_ENOUGH, .panel = 2004,
     .button = {20041, &Listener::soulNotEnough_btnJiuguanCallback}, .ok = 20042},
    {.kind = MSGBOX_TOPMOST_NOTICE, .frame = kTopmostFrame},
    {.kind = MSGBOX_HEALTH_NOT_ENOUGH, .panel = 2006, .text = 20065,
     .button = {20061, &Listener::healthNotEnough_btnBuyCallback}, .ok = 20062},
    {.kind = MSGBOX_PUNISH_DISCIPLE, .panel = 2007, .fill = fillSlaveOperation<20074, 115, 20075>,
     .button = {20071, &Listener::PunishDisciple_btnCallback}, .ok = 20072},
    {.kind = MSGBOX_RESCUE_DISCIPLE, .panel = 2008, .fill = fillSlaveOperation<20084, 116, 20085>,
     .button = {20081, &Listener::RescueDisciple_btnCallback}, .ok = 20082},
    {.kind = MSGBOX_FORCE_APPRENTICE, .panel = 2009, .fill = fillSlaveOperation<20094, 117, 20095>,
     .button = {20091, &Listener::ForceApprentice_btnCallback}, .ok = 20092},
    {.kind = MSGBOX_RUN_AWAY, .panel = 2010, .fill = fillRunAway,
     .button = {20101, &Listener::RunAwayRecharge_btnCallback}, .ok = 20102},
    {.kind = MSGBOX_ABOUT, .panel = 2011, .frame = kAboutFrame, .ok = 20113},
    {.kind = MSGBOX_RECHARGE_GOLD, .panel = 2012, .fill = fillRecharge,
     .button = {20124, &Listener::RechargeGold_btnCallback}, .ok = 20125},
    {.kind = MSGBOX_TWO_ITEMS, .panel = 2013, .fill = fillTwoItems, .ok = 20134},
    {.kind = MSGBOX_BUY_REVIVE, .panel = 2014, .fill = fillRevive,
     .button = {20141, &Listener::buyRevive_btnOKCallback},
     .secondButton = {20142, &Listener::buyRevive_btnCancelCallback}},
    {.kind = MSGBOX_UPDATE_TIP, .panel = 2015, .text = 20150,
     .button = {20151, &Listener::updateTip_btnOKCallback}},
    {.kind = MSGBOX_KICKOFF, .panel = 2016,
     .button = {20162, &Listener::Kickoff_btnOKCallback}},
    {.kind = MSGBOX_TOKEN_NOT_ENOUGH, .panel = 2017, .text = 20172,
     .button = {20175, &Listener::TokenNotEnough_btnBuyCallback}, .ok = 20176},
    {.kind = MSGBOX_STONE_NOT_ENOUGH, .panel = 2018, .fill = fillStoneShortage,
     .button = {20182, &Listener::StoneNotEnough_btnByyCallback}, .ok = 20183},
    question(MSGBOX_ARENA_BUY_CHALLENGE, buyArenaChallenge),
    question(MSGBOX_ARENA_RESET_CD, resetArenaCooldown),
    {.kind = MSGBOX_CARBON_RESET, .panel = 2021, .fill = fillInstanceReset,
     .button = {20212, &Listener::Carbon_btnResetCallback}, .ok = 20213},
    question(MSGBOX_ARENA_REVENGE, takeArenaRevenge),
    {.kind = MSGBOX_RESOLVE_EQUIP, .panel = 2023, .fill = fillResolve,
     .button = {20231, &Listener::ResolveEquip_btnCallback}, .ok = 20232},
    {.kind = MSGBOX_SOUL_EXCHANGE, .panel = 2024, .fill = fillSoulExchange,
     .button = {20241, &Listener::SoulExchange_btnCallback}, .ok = 20242},
    question(MSGBOX_ARENA_SKIP_RANK, skipArenaRank),
    {.kind = MSGBOX_INHERIT, .panel = 2026, .fill = fillInherit,
     .button = {20261, &Listener::Inherit_btnCallback}, .ok = 20262},
    notice(MSGBOX_LOGIN_ERROR, returnToLogin),
    notice(MSGBOX_APK_NOT_SUPPORTED, endGame),
    question(MSGBOX_BOOK_COMPOSE, composeBook),
    {.kind = MSGBOX_OK_CANCEL, .panel = kQuestionPanel},
    question(MSGBOX_BOOK_SKIP_COMPOSE, finishComposingBook),
    question(MSGBOX_BOOK_ROB_MATERIAL, robBookFragment),
    {.kind = MSGBOX_GUESS_REVIVE, .panel = 2027, .text = 20270,
     .ok = 20271, .cancel = 20272, .onOk = reviveInGuessGame, .onCancel = leaveGuessGame},
    {.kind = MSGBOX_BOSS_BESTIR, .panel = 2028, .fill = fillBossBestir,
     .ok = 20281, .cancel = 20282, .onOk = bestirAgainstBoss},
    {.kind = MSGBOX_BOSS_CLEAR_CD, .panel = 2029, .fill = fillBossCooldown,
     .ok = 20291, .cancel = 20292, .onOk = clearBossCooldown},
    question(MSGBOX_BOOK_MIANZHAN, useTruceItem),
    {.kind = MSGBOX_LIELI_INHERIT, .panel = 2030, .fill = fillForceInherit,
     .button = {20301, &Listener::LieLiInherit_btnCallback}, .ok = 20302},
    {.kind = MSGBOX_NO_PROMPT, .panel = 2031, .text = 20310, .fill = showNodes<20310, 20311, 20315, 20316>,
     .button = {20311, &Listener::GuaGuaLe_btnCallback}, .ok = 20316},
    {.kind = MSGBOX_REFRESH_QUALITY, .panel = 2032, .fill = showNodes<20320, 20321, 20322>,
     .button = {20321, &Listener::refreshQuality_btnCallback}, .ok = 20322},
    {.kind = MSGBOX_EGG_EXCHANGE, .panel = 2033, .text = 20330, .fill = showNodes<20330, 20331, 20332>,
     .button = {20331, &Listener::eggExchangeOk_btnCallback}, .ok = 20332},
    question(MSGBOX_DOWNLOAD_CONFIRM, continueDownload, endGame),
    {.kind = MSGBOX_CARD_TRAIN, .panel = 2034, .fill = fillCardTrain,
     .button = {20341, &Listener::cardtrainOK_btnCallback}, .cancel = 20342},
    question(MSGBOX_EXCHANGE_ZAOYI, exchangeAttainments),
});
// clang-format on

static_assert(kKinds.size() == MSGBOX_EXCHANGE_ZAOYI + 1);

}  // namespace

// The span views the constant table, which lives as long as the program, so rows may be kept by
// pointer or reference.
std::span<const Kind> allKinds() {
    return kKinds;
}

// Searches by the `kind` field, so the order of the rows does not matter. The static check above
// compares only the number of rows with the last kind: a kind entered twice would hide another
// that was left out, and that one would give null here.
const Kind* findKind(MsgBoxKind kind) {
    const auto found = std::ranges::find(kKinds, kind, &Kind::kind);
    return found != kKinds.end() ? &*found : nullptr;
}

}  // namespace msgbox
