/*
 * Fills the result screen with what an item has gained and hands it to `m_playback` to be shown.
 * `open` stores the mode first, because the title, the panel and the gain text are chosen by it.
 * `updateHeroInfo` then compares the copy that the hero logic took before the request with the
 * item's present record, and passes on a title, the filled rows and, except for an inheritance,
 * the progress before and after. A tap on the layer skips the playback while it runs, and acts as
 * the continue button once the playback allows that.
 */
#include "gamemain/windows/growth/intensify_result.h"

#include "gamemain/data/item_table.h"
#include "gamemain/data/l10n.h"
#include "gamemain/data/level_tables.h"
#include "gamemain/logic/book/book_exp.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/attribute_icon.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/item_records.h"

namespace {

enum Tag {
    kIntensifyTitle = 1000,
    kInheritTitle = 1002,
    kBookTitle = 1003,
    kBookLevelUpTitle = 1004,
    kExpPanel = 5000,
    kLevelPanel = 6000,
    kIcon = 10000,
    kExpGained = 10002,
    kNewLevel = 60001,
    kName = 100001,
    kFigure = 100211,
};
// The number of entries is also the limit on book rows, and `fillRow` indexes this array without a
// check of its own.
constexpr std::array kRows{20000, 30000, 40000, 50000};
/// Added to ten times a row's tag.
enum RowPart { kRowIcon = 1, kRowBefore = 2, kRowArrow = 3, kRowAfter = 4 };

constexpr TextId kLifeBefore{148};  // attack and defence follow
constexpr TextId kBookGained{157}, kPieceGained{158}, kLevelNow{165}, kAttributeNames{200};
constexpr float kSecondsBeforeRows = 1;

// Gives the playback level, experience, the total for the level and the need of a step. Books take
// both figures from their star and present level; other kinds look them up by equipment kind, with
// the need asked for the next level.
LevelProgress progressOf(const ItemObject& item) {
    const int level = item.getEquipAttrEx().level;
    const int exp = item.getEquipAttrEx().exp;
    const int kind = item.getEquipSubType();
    if (kind == EQUIP_KIND_BOOK) {
        const int star = itemTable().getItemStar(item.itemId);
        return LevelProgress::of(level, exp, bookTotalExp(star, level), bookNeedExp(star, level));
    }
    const EquipExpTable& levels = EquipExpTable::instance();
    // The sum is formed in 64 bits, so a level at the top of `int` does not overflow before it is
    // narrowed again.
    return LevelProgress::of(level, exp, levels.getNeedTotalExp(level, kind),
                             levels.getNeedExp(saturate(int64_t{level} + 1), kind));
}

}  // namespace

// The mode is read after `close()`, so the window object and its `m_mode` have to outlast the
// closing. A book's result leads to no further window.
void GWindowIntensifyResult_EventListener::btnContinueCallback() {
    window().close();
    if (window().m_mode == INTENSIFY_RESULT_INTENSIFY)
        windows().openWindow(PWN_INTENSIFY, kOpenIntensifyAfresh);
    else if (window().m_mode == INTENSIFY_RESULT_EQUIP_INHERIT)
        windows().openWindow(PWN_INHERIT);
}

// Between the end of the playback and the moment it can continue, a tap does nothing.
TapSound GWindowIntensifyResult_EventListener::btnLayerEventCallback() {
    GrowthPlayback& playback = window().m_playback;
    if (playback.canContinue())
        btnContinueCallback();
    else if (!playback.isOver())
        playback.skip();
    return TapSound::None;
}

GWindowIntensifyResult::GWindowIntensifyResult()
    : Screen({.name = "GWindowIntensifyResult", .layout = "intensifyresult.layout.xml", .zOrder = 10'000}) {}

void GWindowIntensifyResult::onLoad() {
    m_playback.attach(*this, node(kFigure));
    onTap(GrowthPlayback::kContinue, &Listener::btnContinueCallback);
    onEvent(GrowthPlayback::kTapLayer, LAYER_EVENT_TOUCH_DOWN, &Listener::btnLayerEventCallback);
}

// When the base class refuses to open, the earlier mode and contents stay untouched.
bool GWindowIntensifyResult::open(int mode, GameScene* scene) {
    if (!GameWindow::open(scene)) return false;
    m_mode = mode;
    updateHeroInfo();
    return true;
}

// The clearing comes before the lookup, so an item that is no longer found leaves no rows or title
// of an earlier result on the screen.
void GWindowIntensifyResult::updateHeroInfo() {
    m_playback.reset();
    for (const int row : kRows) node(row).hide();
    for (const int title : {kIntensifyTitle, kInheritTitle, kBookTitle, kBookLevelUpTitle})
        node(title).setScale(0);
    const ItemObject* item = getUserData().find();
    if (!item) return;

    const ItemObject& before = logic<GameLogic_Hero>().getIntensifyPreData();
    showItemIcon(node(kIcon), item->itemId);
    label(kName).setText(itemTable().getItemName(item->itemId));
    GrowthPlayback::Show show{.title = node(titleFor(before, *item)),
                              .rows = item->getEquipSubType() == EQUIP_KIND_BOOK
                                          ? fillBookRows(before.getEquipAttrEx(), item->getEquipAttrEx())
                                          : fillPieceRow(before, *item),
                              .secondsBeforeRows = kSecondsBeforeRows};

    // An inheritance shows the new level in place of experience gained, and leaves `show.gain`
    // unset.
    const bool inherited = m_mode == INTENSIFY_RESULT_EQUIP_INHERIT;
    showOnly(inherited ? kLevelPanel : kExpPanel, {kExpPanel, kLevelPanel});
    if (inherited) {
        label(kNewLevel).setText(localized(kLevelNow, item->getLevel()));
    } else {
        // Widening the first operand makes the subtraction 64 bits wide, so two `int` values
        // cannot overflow it. Going from 500 to 820 shows 320.
        const int64_t gained = int64_t{item->getEquipAttrEx().exp} - before.getEquipAttrEx().exp;
        label(kExpGained)
            .setText(localized(m_mode == INTENSIFY_RESULT_BOOK_UPGRADE ? kBookGained : kPieceGained, gained));
        show.gain = {progressOf(before), progressOf(*item)};
    }
    m_playback.play(std::move(show));
}

// Only a book has a separate title for a change of level; a piece that rises keeps the ordinary
// one.
int GWindowIntensifyResult::titleFor(const ItemObject& before, const ItemObject& after) const {
    if (m_mode == INTENSIFY_RESULT_BOOK_UPGRADE)
        return after.getLevel() != before.getLevel() ? kBookLevelUpTitle : kBookTitle;
    return m_mode == INTENSIFY_RESULT_EQUIP_INHERIT ? kInheritTitle : kIntensifyTitle;
}

// Rows are packed: types whose new value is zero are skipped, and the next type takes the next
// free row. If types 0 and 3 have values, they fill rows 0 and 1. Types beyond the fourth that
// qualifies are dropped.
std::vector<NodeHandle> GWindowIntensifyResult::fillBookRows(const EquipAttributes& before,
                                                             const EquipAttributes& after) const {
    std::vector<NodeHandle> rows;
    for (int type = 0; type < kAttributeTypeCount && rows.size() < kRows.size(); ++type) {
        if (after.values[type] == 0) continue;
        const std::string unit = after.valueKinds[type] == kPercentValueKind ? "%" : "";
        // Names end in a blank where other screens put a number straight after them; none belongs before a
        // colon.
        std::string name = localized(kAttributeNames + type);
        // For a name of nothing but blanks, `find_last_not_of` gives `npos`, and adding 1 wraps to
        // 0, so the whole name is erased. "Attack " becomes "Attack", and the row then reads
        // "Attack:12".
        name.erase(name.find_last_not_of(' ') + 1);
        rows.push_back(fillRow(rows.size(), type, formatText("%s:%d", name, before.values[type]) + unit,
                               std::to_string(after.values[type]) + unit,
                               before.values[type] != after.values[type]));
    }
    return rows;
}

std::vector<NodeHandle> GWindowIntensifyResult::fillPieceRow(const ItemObject& before,
                                                             const ItemObject& after) const {
    // Kinds, attributes and texts run in the same order, so one offset serves the three. The kind
    // after the charm has step 1, which picks text 149 and the attribute after life. A kind
    // outside charm to armour gets no row.
    const int step = after.getEquipSubType() - EQUIP_KIND_CHARM;
    if (step < 0 || step > EQUIP_KIND_ARMOUR - EQUIP_KIND_CHARM) return {};
    const int value = after.getEquipMainAttrValue();
    return {fillRow(0, ATTRIBUTE_LIFE + step, localized(kLifeBefore + step, before.getEquipMainAttrValue()),
                    std::to_string(value), before.getEquipMainAttrValue() != value)};
}

// Fills the parts but leaves the row itself hidden, as `updateHeroInfo` set it; the returned
// handle lets the playback bring it in.
NodeHandle GWindowIntensifyResult::fillRow(size_t index, int attribute, std::string_view before,
                                           std::string_view after, bool changed) const {
    // Index 1 is row 30000, so its parts are 300001 for the icon up to 300004 for the new value.
    const int parts = kRows[index] * 10;
    sprite(parts + kRowIcon).setPicture(attributeIconPath(attribute)).show();
    label(parts + kRowBefore).setText(before);
    // "Attack 12 -> 12" would claim a change: a value that stays is shown once.
    node(parts + kRowArrow).setVisible(changed);
    label(parts + kRowAfter).setText(after).setVisible(changed);
    return node(kRows[index]);
}
