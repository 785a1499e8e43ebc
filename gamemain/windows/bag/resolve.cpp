/*
 * Lets the player pick equipment to break down or cards to sell, and shows the stones gained
 * afterwards. The field type chosen at the opening decides the texts, the panels, the tips for an
 * empty grid and the bag that is searched. Picks are held by the select view as items and turned
 * into bag positions only when the player confirms, and the order then goes to a message box. An
 * entry handed over from elsewhere waits until a refresh lists it.
 */
#include "gamemain/windows/bag/resolve.h"

#include "engine/text/label.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/tips.h"
#include "gamemain/windows/bag/bag_leads.h"

namespace {

enum Tag {
    kSkip = 7000,
    kResolvePanel = 10022,
    kStoryTip = 10027,
    kShopTip = 10029,
    kInnTip = 10030,
    kEquipmentMode = 70000,
    kCardMode = 70001,
    kResolve = 100221,
    kShopTipText = 100291,
};
enum ResultTag { kContinue = 50000, kLowStones = 100002, kNormalStones = 200002, kHighStones = 300002 };

constexpr TextId kNoEquipment{175};
constexpr TextId kNoCards{176};
constexpr TextId kTooManyPicks{177};
constexpr TextId kNothingPicked{409};

constexpr int kInnLevel = 14;
constexpr int kInnMode = 1;

}  // namespace

void GWResolve_EventListener::btnEquipImageCallback(int index) {
    if (!window().togglePick(index)) ShowTip(kTooManyPicks);
}

// The section's mark decides the direction: an unmarked section is picked, a marked one is
// unpicked. Entries already in the wanted state are skipped, since toggling would reverse them.
// When the limit is hit halfway, the picks made so far and the mark remain, so the next tap undoes
// them.
void GWResolve_EventListener::btnSelectAllCallback(int star) {
    const bool picks = !window().isSectionMarked(star);
    window().markSection(star, picks);
    for (const GridEntry& entry : window().entriesOf(star)) {
        if (window().isPicked(entry.index) != picks && !window().togglePick(entry.index))
            return ShowTip(kTooManyPicks);
    }
}

// Looks each pick up again because positions in the bag may have shifted since it was picked.
// Nothing is sent from here: the positions travel in the order to the message box.
void GWResolve_EventListener::btnResolveCallback() {
    msgbox::ResolveOrder order{.isEquipment = window().resolvesEquipment(), .entries = {}};
    const eHeroItemFieldType bag = order.isEquipment ? HERO_FIELD_EQUIP : HERO_FIELD_CARD;
    logInfo("btnResolveCallback(count = %d", window().pickedCount());
    for (const ItemObject& picked : window().pickedItems()) {
        const int position = hero().findItem(bag, picked);
        logInfo("btnResolveCallback(pos = %d,type = %d,id = %d", position, bag, picked.itemId);
        if (position >= 0) order.entries.push_back({.index = position});
    }
    // Picks that have left the bag since are no picks either.
    if (order.entries.empty()) return ShowTip(kNothingPicked);
    MsgBoxWith(MSGBOX_RESOLVE_EQUIP, {.detail = std::move(order)});
}

// Leaves for the screen where the listed kind is put to use, and closes only if that screen
// opened.
void GWResolve_EventListener::btnSkipCallback() {
    const bool opened = window().resolvesEquipment()
                            ? windows().openWindow(PWN_INTENSIFY, kOpenIntensifyAfresh)
                            : windows().openWindow(PWN_CARD_TRAIN, kOpenCardTrainWithList);
    if (opened) window().close();
}

void GWResolve_EventListener::btnInnTipCallback() {
    // The gate comes before close(), so a player below the level stays on this screen.
    if (!passesLevelGate(kInnLevel)) return;
    window().close();
    windows().openWindow(PWN_KEZHAN, kInnMode);
}

// The grid starts out on equipment, so a first opening with HERO_FIELD_EQUIP finds the field
// unchanged.
GWindowResolve::GWindowResolve() : Screen({.name = "GWindowResolve", .layout = "resolveequip.layout.xml"}) {
    setInvType(HERO_FIELD_EQUIP);
    setCombatVisible(false);
    for (const int kind : {EQUIP_KIND_CHARM, EQUIP_KIND_WEAPON, EQUIP_KIND_ARMOUR})
        setFilterEquipSubType(kind);
}

// Only a change between equipment and cards asks for a new grid. The field must be a valid
// eHeroItemFieldType, as it is cast without a check.
bool GWindowResolve::open(int field, GameScene* scene) {
    if (field != invType()) {
        setInvType(static_cast<eHeroItemFieldType>(field));
        needResetView();
    }
    return Screen::open(field, scene);
}

void GWindowResolve::setUserData(const ItemObject& picked) {
    m_handedEntry = picked;
    needResetView();
}

void GWindowResolve::onLoad() {
    loadGrid();
    // The tips are models for the rows of an empty grid. Once detached, they are still reached by
    // tag through node().
    for (const int tip : {kStoryTip, kShopTip, kInnTip}) detachTemplate(tip);
    onTap(kResolve, &Listener::btnResolveCallback);
    onTap(kSkip, &Listener::btnSkipCallback);
}

void GWindowResolve::fill() {
    showOnly(resolvesEquipment() ? kEquipmentMode : kCardMode, {kEquipmentMode, kCardMode});
    // The grid has to be current before the next two lines, which search its entries and ask
    // whether it is empty.
    resetInvScrollView(GridScroll::KeepPlace);
    pickHandedEntry();
    node(kResolvePanel).setVisible(!isGridEmpty());
}

// An entry that is not listed yet is kept for a later refresh. Once found, it is forgotten at
// once, otherwise each refresh would pick it again after the player had unpicked it.
void GWindowResolve::pickHandedEntry() {
    const GridEntry* entry = findEntry(m_handedEntry);
    if (!entry) return;
    m_handedEntry = {};
    setPicked(entry->index, true);
    if (entry->star() > 0) scrollToSection(entry->star());
}

void GWindowResolve::registerGridEventTarget(const ButtonHandle& cell, const ItemObject*, int index) {
    onClick(cell, &Listener::btnEquipImageCallback, index);
}

void GWindowResolve::registerStarEventTarget(const LayerHandle& area) {
    // The tag of a section's area is its star, which is what the callback expects.
    onClick(area, &Listener::btnSelectAllCallback, area.tag());
}

GWindowResolve::Rows GWindowResolve::makeEmptyRows() {
    if (!resolvesEquipment())
        return {makeTipRow(kInnTip, [this] { listener().btnInnTipCallback(); }), makeExplanationRow()};
    // The handlers run long after this method has returned, so they hold the lead by value. The
    // window closes before the lead opens its own screen.
    const auto leaving = [this](void (*lead)()) {
        return [this, lead] {
            close();
            lead();
        };
    };
    return {makeTipRow(kStoryTip, leaving(leadToStory)), makeTipRow(kShopTip, leaving(leadToShop)),
            makeExplanationRow()};
}

// Builds a row as large as the story tip, with one centred text in it. The label is copied from
// the shop tip to take over its style, and if there is none the row stays blank.
engine::NodePtr GWindowResolve::makeExplanationRow() const {
    const NodeHandle model = node(kStoryTip);
    auto row = std::make_shared<engine::Node>();
    row->setContentSize(model.size());
    // Lines the row up with the tip's left edge: a tip 400 wide and centred at 320 has its left
    // edge at 120.
    if (const engine::Node* placed = model.get()) row->setPositionX(placed->frame().minX());

    const NodeHandle text = NodeHandle(row.get()).addCopy(node(kShopTip).node(kShopTipText));
    if (auto* words = text.as<engine::Label>()) {
        words->setBox(model.size());
        words->setHorizontalAlignment(engine::HorizontalAlignment::Center);
        words->setVerticalAlignment(engine::VerticalAlignment::Center);
        // With the anchor ignored, the position {} puts the corner of the text box on the corner
        // of the row, so the box covers it exactly.
        words->setIgnoreAnchor(true);
        words->setPosition({});
        words->setText(localized(resolvesEquipment() ? kNoEquipment : kNoCards));
    }
    return row;
}

GWindowResolveResult::GWindowResolveResult()
    : Screen({.name = "GWindowResolveResult", .layout = "resolveresult.layout.xml"}) {}

void GWindowResolveResult::onLoad() {
    onTap(kContinue, [this] {
        close();
        windows().openWindow(PWN_RESOLVE);
    });
}

// The amounts are read from the hero logic at each refresh, so they must be stored there before
// this window is filled.
void GWindowResolveResult::fill() {
    const auto& heroLogic = logic<GameLogic_Hero>();
    label(kLowStones).setText(formatText("X %d", heroLogic.getResolveLowStone()));
    label(kNormalStones).setText(formatText("X %d", heroLogic.getResolveNormalStone()));
    label(kHighStones).setText(formatText("X %d", heroLogic.getResolveHighStone()));
}
