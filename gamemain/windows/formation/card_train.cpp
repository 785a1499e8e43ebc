/*
 * Lists the cards of formation and bag with two training buttons each, and in a second window
 * sends the request for one of two dice. Opening the list collects copies of the cards through
 * `trainees`, and `fillRow` turns each into a row. The buttons send the unified index noted at
 * that moment, so a row stands for a position, not for a card that may have moved since.
 */
#include "gamemain/windows/formation/card_train.h"

#include "gamemain/data/item_table.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/ui/placeholder.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/star_strip.h"

namespace {

enum TrainTag {
    kList = 1000,
    kResolveTab = 8000,
    kRow = 10000,
    kName = 100002,
    kPoints = 100004,
    kTrain = 100005,
    kTrainWithGold = 100006,
    kLife = 100010,
    kAttack = 100011,
    kDefence = 100012,
    kIcon = 1000011,
    kFirstStar = 1000030,
};

enum DiceTag { kDice = 10020105, kGoldDice = 10020115 };

constexpr TextId kPointsText{517};

}  // namespace

GWindowCardTrain::GWindowCardTrain()
    : Screen({.name = "GWindowCardTrain", .layout = "cardtrain.layout.xml"}) {}

bool GWindowCardTrain::open(int argument, GameScene* scene) {
    // The list is built only after a successful opening, since it needs the window's nodes.
    if (!Screen::open(argument, scene)) return false;
    buildList();
    return true;
}

void GWindowCardTrain::onLoad() {
    detachTemplate(kRow);
    scrollView(kList).setVertical();
    onTap(kResolveTab, [this] {
        close();
        windows().openWindow(PWN_RESOLVE, HERO_FIELD_CARD);
    });
}

// Formation cards come before bag cards, each group in order of position. Empty positions and ids
// that the card table lacks are left out, so a row's number is not a position; `unifiedIndex`
// keeps the way back.
std::vector<GWindowCardTrain::Trainee> GWindowCardTrain::trainees() {
    std::vector<Trainee> found;
    for (const auto& [field, size] :
         {std::pair{HERO_FIELD_COMBAT_CARD, Hero::kFormationSlots}, {HERO_FIELD_CARD, Hero::kBagSize}}) {
        for (int position = 0; position < size; ++position) {
            const ItemObject& card = *hero().getItem(field, position);
            if (!card.isEmpty() && itemTable().findCard(card.itemId))
                found.push_back({card, Hero::convert2ItemUnifiedIndex(field, position)});
        }
    }
    return found;
}

void GWindowCardTrain::buildList() {
    std::vector<Trainee> cards = trainees();
    RowList list(scrollView(kList));
    list.addRows(node(kRow), std::move(cards),
                 [this](const NodeHandle& row, const Trainee& trainee) { fillRow(row, trainee); });
    list.showTop();
}

void GWindowCardTrain::fillRow(const NodeHandle& row, const Trainee& trainee) {
    const ItemObject& card = trainee.card;
    const auto icon = std::make_shared<CardButton>();
    icon->setCardLev(card.getLevel());
    // The icon and the buttons let touches through, so that the scroll view beneath them can still
    // be dragged.
    showItemIcon(replaceNode(row.node(kIcon), icon).asButton().setSwallowsTouches(false), card.itemId);
    row.label(kName).setText(itemTable().getItemName(card.itemId));
    showStars(row, kFirstStar, itemTable().getItemStar(card.itemId));
    row.label(kPoints).setText(localized(kPointsText, card.getCardAttrEx().version4Value));
    row.label(kLife).setNumber(card.getCardLife());
    row.label(kAttack).setNumber(card.getCardAttack());
    row.label(kDefence).setNumber(card.getCardDefence());

    const int index = trainee.unifiedIndex;
    for (const int tag : {kTrain, kTrainWithGold}) {
        // Both buttons carry the same index as their tag, so the captured loop value tells them
        // apart. The capture is by copy because `trainee` and the loop variable are gone when the
        // tap comes.
        onClick(row.button(tag).setTag(index).setSwallowsTouches(false),
                [=] { logic<GameLogic_Hero>().sendCardTrainTestReq(index, tag == kTrainWithGold); });
    }
}

GWindowCardRandom::GWindowCardRandom()
    : Screen({.name = "GWindowCardRandom", .layout = "randomcard.layout.xml"}) {}

void GWindowCardRandom::onLoad() {
    for (const int tag : {kDice, kGoldDice})
        onTap(tag, [tag] { logic<GameLogic_Hero>().sendDiceRandomCardReq(tag == kGoldDice); });
}
