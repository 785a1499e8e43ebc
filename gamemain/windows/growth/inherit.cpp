/*
 * Lists the cards that can give their growth away and those that can take it, and sends the chosen
 * pair off with a way of paying. The targets depend on the source, whose level limits theirs, so
 * the sources are listed first and a change of source lists the targets again. Both lists are
 * built by the same code, told apart by their side, which selects the tags. A tap on a row moves
 * that side's marker and stores the choice, and submitting looks both cards up again before the
 * request goes out.
 */
#include "gamemain/windows/growth/inherit.h"

#include <algorithm>

#include "gamemain/data/item_table.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/tap_area.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/inheritance.h"
#include "gamemain/windows/common/star_strip.h"
#include "gamemain/windows/growth/marker.h"

namespace {

enum Tag { kCardsButton = 1000, kBack = 3000, kPayMoney = 8000, kPayGold = 9000, kCardsChosen = 10002 };

/// The tags of one of the two lists.
struct ListTags {
    enum Part { kRow = 1, kIcon = 2, kLineupMark = 3, kName = 4, kLevel = 5, kTapArea = 7, kMarker = 8 };

    // The view's tag is the prefix of its parts' tags: the source row is 50001, the target marker
    // 60008, and the first star of a source row 500061.
    int operator[](Part part) const { return view * 10 + part; }
    int firstStar() const { return view * 100 + 61; }

    int view;
    int emptyNotice;
};
constexpr ListTags kSources{5000, 10000};
constexpr ListTags kTargets{6000, 20000};

constexpr TextId kChooseBoth{140};
constexpr int kLowestSourceLevel = 4;
constexpr int kHighestSourceLevel = 150;
constexpr int kMostStars = 5;
constexpr int kMarkerZ = 1000;

const ListTags& tagsOf(InheritSide side) {
    return side == InheritSide::Source ? kSources : kTargets;
}

// Zero stands for no choice as well as for a card that is not found. `open` then drops the preset,
// and `listTargets` gets an upper limit of -1.
int levelOf(const std::optional<StoredItem>& entry) {
    const ItemObject* card = cardOf(entry);
    return card ? card->getLevel() : 0;
}

}  // namespace

struct GWindowInherit::Candidate {
    static std::vector<Candidate> within(int lowestLevel, int highestLevel, bool lowestFirst) {
        std::vector<Candidate> cards;
        for (const sInheritInfo& card :
             hero().getUnifiedIndexItems(ITEM_TYPE_ROLE_CARD, lowestLevel, highestLevel, lowestFirst)) {
            const ItemPlace place{card.inFormation ? HERO_FIELD_COMBAT_CARD : HERO_FIELD_CARD, card.position};
            // The number of cards gathered so far is the number of rows below this one, because
            // the list is shown in reverse, with the first card at the bottom.
            cards.push_back({{place, card.item->itemId}, card.item->getLevel(), cards.size()});
        }
        return cards;
    }

    StoredItem entry;
    int level;
    size_t rowsBelow;
};

void GWInherit_EventListener::btnBackCallback() {
    window().close();
}

void GWInherit_EventListener::btnInheritTypeCallback() {
    // With both choices cleared, `listSources` and `listTargets` pick their top cards the next
    // time they run.
    window().m_pInheritObj.reset();
    window().m_target.reset();
    window().update();
}

TapSound GWInherit_EventListener::btnInheritSubmitCallback(int payMode) {
    GWindowInherit& screen = window();
    if (!mayInheritWith(payMode)) return TapSound::None;
    if (!screen.m_pInheritObj || !screen.m_target) {
        ShowTip(kChooseBoth);
        return TapSound::None;
    }
    // The choices are kept as stored entries, so the cards are looked up anew. If one is no longer
    // found, the screen is refreshed and no request is sent.
    const ItemObject* source = cardOf(screen.m_pInheritObj);
    const ItemObject* target = cardOf(screen.m_target);
    if (source && target) {
        windows().setWindowUserData<PWN_MSG_BOX>({.detail = msgbox::InheritOrder{*source, *target, payMode}});
        logic<GameLogic_Hero>().sendHeroInheritCostReq(source->itemId, target->itemId, payMode);
    } else {
        screen.update();
    }
    return TapSound::Click;
}

void GWInherit_EventListener::btnInheritObjectCallback(InheritSide side, const StoredItem& card,
                                                       size_t rowsBelow) {
    GWindowInherit& screen = window();
    screen.markRow(side, rowsBelow);
    if (side == InheritSide::Target) {
        screen.m_target = card;
    } else if (screen.m_pInheritObj != card) {
        screen.m_pInheritObj = card;
        // The marker's height in the list plus the scroll offset is its height in the view: 300 at
        // an offset of -120 stands at 180. It must be read before `listTargets` rebuilds the list.
        screen.m_targetHeight = screen.node(kTargets[ListTags::kMarker]).position().y +
                                screen.scrollView(kTargets.view).offset().y;
        // Rows built while a box is open register as the rest of the screen, not as the box: see
        // `TouchDispatcher::noteRulesFor`.
        screen.listTargets();
    }
}

GWindowInherit::GWindowInherit() : Screen({.name = "GWindowInherit", .layout = "inherit.layout.xml"}) {}

void GWindowInherit::onLoad() {
    onTap(kBack, &Listener::btnBackCallback);
    onTap(kCardsButton, &Listener::btnInheritTypeCallback);
    onTap(kPayMoney, &Listener::btnInheritSubmitCallback, INHERIT_WITH_MONEY);
    onTap(kPayGold, &Listener::btnInheritSubmitCallback, INHERIT_WITH_GOLD);
    for (const ListTags& tags : {kSources, kTargets}) {
        scrollView(tags.view).setVertical();
        // `setInheritList` finds marker and row by these tags again, and puts the marker back into
        // the view at each build.
        detachTemplate(tags[ListTags::kMarker]);
        detachTemplate(tags[ListTags::kRow]);
    }
}

void GWindowInherit::setUserData(const ItemObject& source) {
    // An empty item does not count as a wrong one, so it does not make the next opening fail.
    m_presetIsNoCard = !source.isEmpty() && !itemTable().findCard(source.itemId);
    m_pInheritObj = m_presetIsNoCard ? std::nullopt : StoredItem::of(source);
}

bool GWindowInherit::open(GameScene* scene) {
    // Reading the flag also clears it, so a wrong preset fails one opening and not those after it.
    if (std::exchange(m_presetIsNoCard, false)) return false;
    if (levelOf(m_pInheritObj) < kLowestSourceLevel) m_pInheritObj.reset();
    updatecontent();
    return GameWindow::open(scene);
}

void GWindowInherit::updatecontent() {
    node(kCardsChosen).show();
    // This may choose a source, whose level `listTargets` then reads, so the order matters.
    listSources();
    listTargets();
}

void GWindowInherit::listSources() {
    const auto cards = Candidate::within(kLowestSourceLevel, kHighestSourceLevel, true);
    if (!m_pInheritObj && !cards.empty()) m_pInheritObj = cards.back().entry;
    setInheritList(InheritSide::Source, cards, m_pInheritObj).showTop();
    if (cards.empty()) return;

    const ScrollHandle view = scrollView(kSources.view);
    const NodeHandle marker = node(kSources[ListTags::kMarker]);
    // Brings the marker's top edge to the top of the view. In a view 600 high, a marker 100 high
    // at 900 gives -400. At 200 the result would be 300, and the cap at 0 keeps the list from
    // lifting off the bottom.
    view.setOffset({0, std::min(view.viewSize().height - marker.position().y - marker.size().height, 0.f)});
}

void GWindowInherit::listTargets() {
    // Sources of level 10 and 11 both allow targets up to level 4. A source of level 4 allows only
    // level 1, and a lower one would allow none, which is why the sources start at 4.
    const auto cards = Candidate::within(1, levelOf(m_pInheritObj) / 2 - 1, false);
    if (cards.empty()) {
        m_target.reset();
    } else if (std::ranges::none_of(cards, [&](const Candidate& card) { return card.entry == m_target; })) {
        // The old target is not among the new candidates, so the top one is taken and the kept
        // height is dropped with it.
        m_target = cards.back().entry;
        m_targetHeight = 0;
    }
    RowList list = setInheritList(InheritSide::Target, cards, m_target);
    const NodeHandle marker = node(kTargets[ListTags::kMarker]);
    list.showAt(m_targetHeight - marker.position().y);
    // The marker keeps its height on the screen, even if that leaves a part of the view empty.
    const float markerY = cards.empty() ? 0 : marker.position().y;
    // If the marker now lies at 500 and stood at 180 before, the offset becomes -320, which puts
    // it at 180 again.
    scrollView(kTargets.view).setOffset({0, m_targetHeight - markerY});
}

RowList GWindowInherit::setInheritList(InheritSide side, const std::vector<Candidate>& candidates,
                                       const std::optional<StoredItem>& chosen) {
    const ListTags& tags = tagsOf(side);
    const ScrollHandle view = scrollView(tags.view);
    RowList list(view);
    // The marker starts hidden and is shown by `markRow`, so it stays hidden when no candidate
    // matches the choice. Its depth keeps it above the rows.
    if (const NodeHandle marker = node(tags[ListTags::kMarker]))
        view.add(engine::shared(*marker.get()), kMarkerZ).hide();
    list.addRows(node(tags[ListTags::kRow]), std::vector(candidates.rbegin(), candidates.rend()),
                 std::bind_front(&GWindowInherit::setInheritUnit, this, side));
    node(tags.emptyNotice).setVisible(candidates.empty());
    for (const Candidate& card : candidates)
        if (card.entry == chosen) markRow(side, card.rowsBelow);
    return list;
}

void GWindowInherit::setInheritUnit(InheritSide side, const NodeHandle& row, const Candidate& candidate) {
    const ListTags& tags = tagsOf(side);
    const int cardId = candidate.entry.itemId;
    showItemIcon(row.node(tags[ListTags::kIcon]), cardId);
    row.node(tags[ListTags::kLineupMark]).setVisible(candidate.entry.inLineup());
    row.label(tags[ListTags::kName]).setText(itemTable().getItemName(cardId));
    row.label(tags[ListTags::kLevel]).setText(formatText("Lv %d", candidate.level));
    showStars(row, tags.firstStar(), itemTable().getItemStar(cardId), kMostStars);
    // The area lets touches through, so that a drag begun on a row can still reach the scroll
    // view.
    const LayerHandle area = replaceByTapArea(row.node(tags[ListTags::kTapArea])).asLayer();
    onTap(area.setSwallowsTouches(false), &Listener::btnInheritObjectCallback, side, candidate.entry,
          candidate.rowsBelow);
}

// The place is reckoned from the template's measures, without looking for the row itself. With a
// pitch of 110, a height of 100 and two rows below, the top is 330 and the marked row reaches from
// 230 to 330.
void GWindowInherit::markRow(InheritSide side, size_t rowsBelow) const {
    const NodeHandle row = node(tagsOf(side)[ListTags::kRow]);
    const float top = RowList::pitchOf(row) * static_cast<float>(rowsBelow + 1);
    centreOn(node(tagsOf(side)[ListTags::kMarker]).show(),
             {{row.position().x, top - row.size().height}, row.size()});
}
