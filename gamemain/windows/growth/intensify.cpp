/*
 * Shows the equipment as a list in which the selected row opens into a panel, where stones are
 * spent on that piece or, if there are none, offered for sale. The mode given on opening decides
 * whether the list, the panel or both are rebuilt; taps on a row or a grade store the choice and
 * then open the window again in the fitting mode. The list is built before the panel is filled,
 * because it settles which piece is selected. While the panel slides, a shared flag keeps its
 * buttons disabled, and whatever refreshes them in the meantime has to respect it.
 */
#include "gamemain/windows/growth/intensify.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/controls/button.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/level_tables.h"
#include "gamemain/data/shop_tables.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/tap_area.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/card_marks.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/star_strip.h"
#include "gamemain/windows/growth/marker.h"
#include "gamemain/windows/shop/shop_window.h"

namespace {

enum Tag {
    kPanelLayer = 88,
    kStonePanel = 881,
    kBuyPanel = 882,
    kListView = 1000,
    kResolveTab = 8000,
    kGradeMarker = 8800,
    kStoneExp = 8802,
    kMinus = 8808,
    kCount = 8810,
    kPlus = 8811,
    kLargest = 8812,
    kIntensify = 8813,
    kCost = 8816,
    kMoney = 8819,
    kOffer = 8821,
    kRow = 10000,
    kFirstStock = 88041,  // These two step by 10 from grade to grade.
    kFirstGrade = 88042,
};
enum RowTag {
    kName = 100002,
    kExpToGo = 100004,
    kWornMark = 100005,
    kTapArea = 100006,
    kIcon = 1000011,
    kStars = 1000030,
};
enum OfferTag {
    kOfferIcon = 100001,
    kOfferName = 100002,
    kOfferText = 100003,
    kGoldSign = 100005,
    kPrice = 100006,
    kBuy = 100007,
    kMoneySign = 100008,
};
/// The guide points at rows by their tags, which count up from the bottom one.
constexpr int kBottomRowTag = 2;

constexpr TextId kNoStonesChosen{49}, kAtRoleLevel{187};
constexpr TextId kCannotIntensify{168}, kTooFewStones{153}, kLevelCap{169}, kTooLittleMoney{170};
// The order counts, since `firstGradeInStock` takes the first grade that has stones. The values
// count too: they are steps in the layout's tags and in the stones' item ids.
constexpr std::array kGrades{VITALITY_LITTLE, VITALITY_NORMAL, VITALITY_GREAT};
constexpr std::array kStoneGoods{102, 202};
constexpr int kLargestShownStock = 999;
constexpr float kSlideSeconds = 0.2f;

std::optional<eVitalityType> firstGradeInStock() {
    for (const eVitalityType grade : kGrades)
        if (hero().getStoneNum(grade) > 0) return grade;
    return std::nullopt;
}

// This treats all the buttons alike, so a button with a condition of its own must be set again
// afterwards, as `showCost` does.
void enableButtonsBelow(const engine::Node& node, bool enabled) {
    for (const engine::NodePtr& child : node.children()) {
        if (auto* button = dynamic_cast<engine::Button*>(child.get())) button->setEnabled(enabled);
        enableButtonsBelow(*child, enabled);
    }
}

// A piece with 420 experience whose next level takes 500 shows 80. At least 1 is shown, even when
// the experience already reaches the next level. A piece at the role's level shows a text instead
// of a number.
std::string expToNextLevel(const ItemObject& piece) {
    const EquipAttributes& now = piece.getEquipAttrEx();
    if (now.level >= hero().getRoleLevel()) return localized(kAtRoleLevel);
    const int next = EquipExpTable::instance().getNeedTotalExp(now.level + 1, piece.getEquipSubType());
    return std::to_string(std::max<int64_t>(int64_t{next} - now.exp, 1));
}

}  // namespace

struct GWindowIntensify::ListedPiece {
    /// What is worn, then the bag; books are left out.
    static std::vector<ListedPiece> all() {
        std::vector<ListedPiece> pieces;
        const auto append = [&](eHeroItemFieldType field, int positions) {
            for (int position = 0; position < positions; ++position) {
                const ItemObject& item = *hero().getItem(field, position);
                const int kind = item.isEmpty() ? EQUIP_KIND_NONE : item.getEquipSubType();
                // The kinds are compared as a range, so the filter rests on the order of the enum:
                // a kind added between charm and armour would be listed as well.
                if (kind >= EQUIP_KIND_CHARM && kind <= EQUIP_KIND_ARMOUR)
                    pieces.push_back({{{field, position}, item.itemId}, item});
            }
        };
        append(HERO_FIELD_COMBAT_EQUIP, Hero::kFormationSlots * Hero::kEquipSlots);
        append(HERO_FIELD_EQUIP, Hero::kBagSize);
        // The count starts one above the top row's tag and is lowered before each use: three
        // pieces get 4, 3 and 2, and the last one, at the bottom, has `kBottomRowTag`.
        int tag = kBottomRowTag + static_cast<int>(pieces.size());
        for (ListedPiece& each : pieces) each.rowTag = --tag;
        return pieces;
    }

    StoredItem entry;
    // A copy, so a row is filled from the same state that the list was gathered from.
    ItemObject piece;
    int rowTag = 0;
};

void GWIntensify_EventListener::btnItmeExpandCallback(const StoredItem& piece) {
    // The choice must be stored before the window is opened afresh, because the rebuilt list opens
    // the row of `m_selected`.
    window().m_selected = piece;
    windows().openWindow(PWN_INTENSIFY, GWindowIntensify::kAfresh);
}

void GWIntensify_EventListener::btnTabCallback() {
    window().close();
    windows().openWindow(PWN_RESOLVE, HERO_FIELD_EQUIP);
}

void GWIntensify_EventListener::btnTypeSelectCallback(eVitalityType grade) {
    window().m_iSelectUseType = grade;
    // From now on `showStonePanel` keeps this grade and no longer picks the first one in stock.
    window().m_playerChoseGrade = true;
    windows().openWindow(PWN_INTENSIFY, GWindowIntensify::kPanel);
}

void GWIntensify_EventListener::btnNumSubCallback() {
    window().m_count.decrease();
}

TapSound GWIntensify_EventListener::btnNumAddCallback() {
    // The limit is worked out anew at each tap. Once it is reached the count stays as it is, and
    // the player is told the reason.
    if (window().m_count.value() >= window().maxUse().count) {
        window().explainLimit();
        return TapSound::None;
    }
    window().m_count.increase();
    return TapSound::Click;
}

TapSound GWIntensify_EventListener::btnNumMaxCallback() {
    const int before = window().m_count.value();
    window().m_count.setLargest();
    // What keeps the count from growing is told where the tap changes nothing.
    if (window().m_count.value() == 0 || window().m_count.value() == before) window().explainLimit();
    // The sound is played here, ahead of the guide's next step, and `None` is returned so that it
    // does not sound a second time.
    playButtonClickSound();
    logic<GameLogic_Guide>().forceStepNext();
    return TapSound::None;
}

void GWIntensify_EventListener::btnIntensifyCallback() {
    const ItemObject* piece = window().selectedPiece();
    // The selected piece may be gone by now. Opening afresh then rebuilds the list, which selects
    // another piece if there is one.
    if (!piece) {
        windows().openWindow(PWN_INTENSIFY, GWindowIntensify::kAfresh);
        return;
    }
    auto& module = logic<GameLogic_Hero>();
    module.setIntensifyPreData(*piece);
    const int stones = window().m_count.value();
    // `showCost` greys the button at zero as well, but the count is checked here again before a
    // request is sent.
    if (stones < 1) return ShowTip(kNoStonesChosen);
    module.sendIntensifyEquipReq(window().m_selected->place, stones, window().m_iSelectUseType);
}

GWindowIntensify::GWindowIntensify()
    : Screen({.name = "GWindowIntensify", .layout = "intensify.layout.xml"}) {}

void GWindowIntensify::onLoad() {
    scrollView(kListView).setVertical();
    onTap(kResolveTab, &Listener::btnTabCallback);
    for (const eVitalityType grade : kGrades)
        onTap(kFirstGrade + 10 * grade, &Listener::btnTypeSelectCallback, grade);
    onTap(kMinus, &Listener::btnNumSubCallback);
    onTap(kPlus, &Listener::btnNumAddCallback);
    onTap(kLargest, &Listener::btnNumMaxCallback);
    onTap(kIntensify, &Listener::btnIntensifyCallback);
    // The largest count is passed as a function because it does not stay fixed: stones, level and
    // money can each limit it, as the tips in `explainLimit` show.
    m_count.attach(textField(kCount), {.largest = [this] { return maxUse().count; },
                                       .onChange =
                                           [this] {
                                               // The count is remembered so that `showStonePanel`
                                               // can offer it again after a rebuild, as far as the
                                               // limit then allows.
                                               m_wantedCount = m_count.value();
                                               showCost();
                                           },
                                       .onTypedTooMuch =
                                           [this] {
                                               // Typing too much is explained only when nothing is
                                               // left of the number; otherwise the field just shows
                                               // the lowered count.
                                               if (m_count.value() == 0) explainLimit();
                                           }});
    detachTemplate(kRow);
    detachTemplate(kOffer);
    // The handle is kept so that each build of the list can hang the panel under the selected row.
    m_panel = detachTemplate(kPanelLayer);
    // The panel of a newly loaded layout has no slide running whose end would clear the flag.
    m_panelSliding = false;
}

// Anything but equipment, or a piece for which no stored entry is found, leaves the selection as
// it was.
void GWindowIntensify::setUserData(const ItemObject& piece) {
    if (piece.getType() != ITEM_TYPE_EQUIP) return;
    if (const auto held = StoredItem::of(piece)) m_selected = held;
}

bool GWindowIntensify::open(int mode, GameScene* scene) {
    // Only `kAfresh` opens the selected row. The other two modes rebuild the list with the panel
    // hidden.
    if (mode == kList || mode == kListAndPanel || mode == kAfresh) updateHeroList(mode == kAfresh);
    if (mode == kPanel || mode == kListAndPanel || mode == kAfresh) updateExpandLayer();
    if (mode == kAfresh) logic<GameLogic_Hero>().sendIntensifyStoneReq();
    return open(scene);
}

void GWindowIntensify::updateHeroList(bool expand) {
    const std::vector<ListedPiece> pieces = ListedPiece::all();
    // If the selected piece is not found, the top one takes its place; with no pieces at all the
    // selection is empty.
    if (!selectedPiece()) m_selected = pieces.empty() ? std::nullopt : std::optional(pieces.front().entry);
    if (expand && m_selected) windows().setWindowUserData<PWN_INTENSIFY_RESULT>(*m_selected);
    // Without `expand` nothing matches, so the search ends at `end()` and the list is shown
    // closed.
    const auto selected = std::ranges::find_if(
        pieces, [&](const ListedPiece& each) { return expand && each.entry == m_selected; });
    const bool opens = selected != pieces.end();

    // The panel's room lies under the selected row, or else at the bottom of the list.
    const ScrollHandle view = scrollView(kListView);
    const NodeHandle row = node(kRow);
    const auto fillRow = std::bind_front(&GWindowIntensify::setSubData, this);
    // The list grows from the bottom up. With five pieces and the second selected, rows three to
    // five are added first, then the panel's room, then rows one and two. In a closed list the
    // first batch is empty, and the room ends up below all the rows.
    const auto firstBelow = opens ? selected + 1 : pieces.end();
    RowList list(view);
    if (m_panel) view.add(engine::shared(*m_panel.get())).setVisible(opens);
    list.addRows(row, std::vector(firstBelow, pieces.end()), fillRow);
    list.addSpace(m_panel.size().height);
    // The height has to be read before the upper rows are added. With three rows of pitch 100 and
    // a panel of 300 it is 600, so the selected row, the next one up, has its top at 700.
    const float selectedTop = list.height() + RowList::pitchOf(row);
    list.addRows(row, std::vector(pieces.begin(), firstBelow), fillRow);
    if (!opens) return list.showTop();
    // In a view 500 high, a top at 700 asks for an offset of -200, which brings the selected row
    // to the upper edge.
    list.showAt(view.viewSize().height - selectedTop);
    openExpandByItem(selectedTop + list.lift() - row.size().height);
}

void GWindowIntensify::setSubData(const NodeHandle& row, const ListedPiece& listed) {
    const ItemObject& piece = listed.piece;
    // The copy gets its own tag in place of the template's, so that the guide can tell the rows
    // apart.
    const NodeHandle icon = row.setTag(listed.rowTag).node(kIcon);
    showItemIcon(icon, piece.itemId);
    if (auto* marks = icon.as<CardMarks>()) marks->setEquipLev(piece.getLevel());
    row.label(kName).setText(itemTable().getItemName(piece.itemId));
    showStars(row, kStars, itemTable().getItemStar(piece.itemId));
    row.label(kExpToGo).setText(expToNextLevel(piece));
    row.node(kWornMark).setVisible(listed.entry.inLineup());
    // The tap carries the stored entry and not the item, so the piece is looked up again when it
    // is needed.
    onTap(replaceByTapArea(row.node(kTapArea)), &Listener::btnItmeExpandCallback, listed.entry);
}

/// The panel and the rows below start closed up, and slide down into their places.
void GWindowIntensify::openExpandByItem(float rowY) {
    if (!m_panel) return;
    const float distance = m_panel.size().height;
    // This also drops the delayed call of an earlier slide, which would otherwise enable the
    // buttons while the new slide is still running.
    m_panel.stopActions().setY(rowY - distance);
    for (const engine::NodePtr& child : m_panel.parent().get()->children()) {
        const NodeHandle part(child.get());
        // With `rowY` at 600 and a panel 300 high, the limit is 450. The panel, due at 300, starts
        // at 600, and a row due at 200 starts at 500; what stands at 600 or higher does not move.
        if (const float y = part.position().y; y < rowY - distance / 2)
            part.setY(y + distance).run(engine::moveBy(kSlideSeconds, {0, -distance}));
    }
    // A button that slid away under the finger would take the tap and do nothing: the panel's buttons take
    // taps once it rests.
    m_panelSliding = true;
    // This reaches only the buttons that exist now. For later changes `showCost` and
    // `showBuyPanel` read the flag, so it has to be set before they run.
    enableButtonsBelow(*m_panel.get(), false);
    m_panel.run(engine::sequence(engine::delay(kSlideSeconds), engine::call([this] {
                                     m_panelSliding = false;
                                     if (const engine::Node* panel = m_panel.get())
                                         enableButtonsBelow(*panel, true);
                                     // The sweep has just enabled every button, so this must
                                     // follow it to grey the intensify button again when the count
                                     // is zero.
                                     showCost();
                                 })));
}

void GWindowIntensify::updateExpandLayer() {
    // A single stone of whatever grade is enough for the stone panel; the offers appear only when
    // all grades are used up.
    const bool hasStones = firstGradeInStock().has_value();
    showOnly(hasStones ? kStonePanel : kBuyPanel, {kStonePanel, kBuyPanel});
    if (hasStones)
        showStonePanel();
    else
        showBuyPanel();
}

void GWindowIntensify::showStonePanel() {
    for (const eVitalityType grade : kGrades)
        label(kFirstStock + 10 * grade).setNumber(std::min(hero().getStoneNum(grade), kLargestShownStock));
    // A grade the player chose is kept even when its stock has run out. Otherwise the grade
    // follows the stock at each refresh.
    if (!m_playerChoseGrade) m_iSelectUseType = firstGradeInStock().value_or(VITALITY_LITTLE);
    const NodeHandle chosen = node(kFirstGrade + 10 * m_iSelectUseType);
    centreOn(node(kGradeMarker), {chosen.parent().position(), chosen.size()});

    const EtcProperty* stone = itemTable().findEtc(item::kLittleStone + m_iSelectUseType);
    if (!stone) return;
    label(kStoneExp).setNumber(stone->effectAmount);
    // The remembered count is cut to what is possible now: 20 wanted with a limit of 12 shows 12.
    textField(kCount).setText(std::to_string(std::min(m_wantedCount, maxUse().count)));
    // The cost also depends on the piece and the grade, so it is refreshed even if the count has
    // not changed.
    showCost();
    label(kMoney).setText(MiscUtils::printMoneyString(hero().getMoney()));
}

void GWindowIntensify::showCost() {
    label(kCost).setNumber(
        GameLogic_Hero::getIntensifyCostMoney(selectedPiece(), m_count.value(), m_iSelectUseType));
    // Greyed while it would only say that no stone is chosen, so that the guide does not hold a player to it.
    button(kIntensify).setEnabled(!m_panelSliding && m_count.value() > 0);
}

void GWindowIntensify::showBuyPanel() {
    // The copies of the last call are removed first, or each refresh would lay new offers over the
    // old ones.
    for (const NodeHandle& offer : std::exchange(m_offers, {})) offer.remove();
    const NodeHandle model = node(kOffer);
    for (size_t place = 0; place < kStoneGoods.size(); ++place) {
        const GoldShopData* goods = logic<GameLogic_Gold>().getShopGoodByGoodsId(kStoneGoods[place]);
        const ShopUnit* unit = ShopGoodsTable::instance().getShopGoodById(kStoneGoods[place]);
        if (!goods || !unit) continue;
        const NodeHandle offer = m_offers.emplace_back(node(kBuyPanel).addCopy(model));
        // The position comes from the place in `kStoneGoods`, so a skipped offer leaves its room
        // empty. With the template at 400 and a height of 120, the second offer stands at 280
        // whether or not the first is there.
        offer.setY(model.position().y - static_cast<float>(place) * model.size().height);
        showItemIcon(offer.node(kOfferIcon), unit->itemId);
        offer.label(kOfferName).setText(unit->name);
        offer.label(kOfferText).setText(unit->description);
        offer.showOnly(goods->priceType == PRICE_GOLD ? kGoldSign : kMoneySign, {kGoldSign, kMoneySign});
        offer.label(kPrice).setNumber(goods->price);
        // One built while the panel slides waits for it to rest, as the panel's other buttons do.
        onTap(offer.button(kBuy).setEnabled(!m_panelSliding), &GWShop_EventListener::btnBuyCallback, *goods);
    }
}

void GWindowIntensify::explainLimit() const {
    // The limit's value is the index here, so the tips must stay in the order of the limit's
    // values, and a new limit needs a tip of its own.
    constexpr std::array kByLimit{kCannotIntensify, kTooFewStones, kLevelCap, kTooLittleMoney};
    ShowTip(kByLimit[maxUse().limit]);
}
