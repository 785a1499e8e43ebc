/*
 * Lets the player choose one of three soul grades and sends the choice to the lottery logic. A tap
 * on a grade only stores it and moves the marker; the OK button sends the request and closes the
 * window without waiting for an answer. fill redraws the prices but leaves the choice as it was.
 */
#include "gamemain/windows/quality/soul_type_select.h"

#include <algorithm>

#include "gamemain/logic/lottery/lottery_logic.h"

namespace {

enum Tag { kGold = 200, kMarker = 400, kBluePrice = 1005, kOk = 4000, kCancel = 5000 };

struct PriceTags {
    int free;
    int cost;
    int strikeThrough;
    int price;
};
constexpr PriceTags kPurple{20021, 20041, 20043, 2005};
constexpr PriceTags kOrange{30021, 30041, 30043, 3005};
/// How many characters of the cost the line through it covers at its full size.
constexpr float kStruckCharacters = 3;

int buttonOf(eSoulGrade kind) {
    return 1000 * (kind + 1);
}

void showPrice(const NodeLookup& screen, const PriceTags& tags, int free, int cost) {
    const std::string costText = std::to_string(cost);
    screen.label(tags.free).setNumber(free);
    screen.label(tags.cost).setText(costText);
    // A cost of two digits shrinks the line to 2/3 of its size; three or more leave it at full
    // size.
    screen.node(tags.strikeThrough)
        .setScale(std::min(1.f, static_cast<float>(costText.size()) / kStruckCharacters));
    // The free number comes off the cost one for one, and the price stops at 0: a cost of 50 gives
    // 30 with 20 free, and 0 with 60 free.
    screen.label(tags.price).setNumber(std::max<int64_t>(int64_t{cost} - free, 0));
}

}  // namespace

TapSound GWSoulTypeSelect_EventListener::btnSoulCallback(eSoulGrade kind) {
    window().m_chosen = kind;
    window().markChoice();
    return TapSound::None;
}

TapSound GWSoulTypeSelect_EventListener::btnOkCallback() {
    logic<GameLogic_Lottery>().sendJiuguanLottReq(window().m_chosen);
    window().close();
    return TapSound::None;
}

TapSound GWSoulTypeSelect_EventListener::btnCancelCallback() {
    window().close();
    return TapSound::None;
}

GWindowSoulTypeSelect::GWindowSoulTypeSelect()
    : Screen({.name = "GWindowSoulTypeSelect", .layout = "soultypeselect.xml", .modal = true}) {}

void GWindowSoulTypeSelect::onLoad() {
    for (const eSoulGrade kind : {SOUL_BLUE, SOUL_PURPLE, SOUL_ORANGE})
        onTap(buttonOf(kind), &Listener::btnSoulCallback, kind);
    onTap(kOk, &Listener::btnOkCallback);
    onTap(kCancel, &Listener::btnCancelCallback);
}

void GWindowSoulTypeSelect::fill() {
    const auto& lottery = logic<GameLogic_Lottery>();
    label(kGold).setNumber(hero().getGold());
    label(kBluePrice).setText("0");
    showPrice(*this, kPurple, lottery.getPurpleFreeNum(), lottery.getPurpleCost());
    showPrice(*this, kOrange, lottery.getOrangeFreeNum(), lottery.getOrangeCost());
    markChoice();
}

// One marker serves all the grades, so moving it also clears the former choice.
void GWindowSoulTypeSelect::markChoice() const {
    node(kMarker).setPosition(node(buttonOf(m_chosen)).position());
}
