/*
 * Lists the attainments with what the next level of each demands, and asks the server side of the
 * hero logic to raise one on a tap. Opening the window asks for the data unless it is known, and
 * each fill rebuilds the rows from what the hero logic holds at that moment. The same two checks,
 * for role level and for points, colour a row's demands and decide whether a tap is sent.
 */
#include "gamemain/windows/formation/attainments.h"

#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/text_colour.h"
#include "gamemain/ui/tips.h"
#include "gamemain/windows/common/attribute_icon.h"
#include "gamemain/windows/common/card_picture.h"
#include "gamemain/windows/common/main_bars.h"

namespace {

enum Tag {
    kList = 300,
    kPoints = 500,
    kRow = 3001,
    kBonus = 30012,
    kNeedsLevel = 30013,
    kNeedsPoints = 30014,
    kRaise = 30015,
    kIcon = 300111,
    kLevel = 300112,
};

constexpr TextId kLevelText{135};
constexpr TextId kBonusText{178};
constexpr TextId kNeedsLevelText{179};
constexpr TextId kNeedsPointsText{180};
constexpr TextId kLevelTooLow{183};
constexpr TextId kPointsShort{184};
constexpr TextId kAttributeNames{200};

// Widened first, so that adding 1 cannot overflow even at the highest int.
int64_t nextLevelOf(const sAttainmentsInfo& line) {
    return int64_t{line.level} + 1;
}

// An attainment can't rise above the role's level: a line at level 30 needs a role of level 31.
bool lacksLevel(const sAttainmentsInfo& line) {
    return hero().getRoleLevel() < nextLevelOf(line);
}

bool lacksPoints(const sAttainmentsInfo& line) {
    return logic<GameLogic_Hero>().getAttainments() < line.nextLevelCost;
}

void showNeed(const LabelHandle& label, std::string_view text, bool lacking) {
    label.setText(text);
    // Only a lacking demand is recoloured; one that is met keeps the colour of the row template.
    if (lacking) label.setColor(kSignalRed);
}

}  // namespace

// The level is checked first, so a player who lacks both is told about the level. Nothing on the
// screen changes here; the request is only sent.
void GWAttainments_EventListener::btnUpCallback(const sAttainmentsInfo& line) {
    if (lacksLevel(line))
        ShowTip(kLevelTooLow, nextLevelOf(line));
    else if (lacksPoints(line))
        ShowTip(kPointsShort);
    else
        logic<GameLogic_Hero>().sendAttainmentsUpReq(line.type);
}

GWindowAttainments::GWindowAttainments()
    : Screen({.name = "GWindowAttainments", .layout = "attainments.layout.xml"}) {}

void GWindowAttainments::onLoad() {
    // Taken out of the layout so that the model does not show as a row itself;
    // `_setAttainmentsList` still finds it by its tag.
    detachTemplate(kRow);
    const ScrollHandle list = scrollView(kList).setVertical();
    list.setScrolledSize({list.viewSize().width, 0});
}

void GWindowAttainments::fill() {
    // A refresh only shows what is there; asking again from it could go round in circles if the
    // answer refreshes the window.
    if (!isRefreshing()) logic<GameLogic_Hero>().askAttainmentsUnlessKnown();
    showMainBars();
    _updateconten();
}

void GWindowAttainments::_updateconten() {
    label(kPoints).setNumber(logic<GameLogic_Hero>().getAttainments());
    _setAttainmentsList();
}

void GWindowAttainments::_setAttainmentsList() {
    const GameLogic_Hero& module = logic<GameLogic_Hero>();
    // The records are copied and handed to the list, so rows are built from its own values and not
    // from pointers into the hero logic. This relies on there being a record for each index below
    // the size.
    std::vector<sAttainmentsInfo> lines;
    lines.reserve(static_cast<size_t>(module.getAttainInfoSize()));
    for (int index = 0; index < module.getAttainInfoSize(); ++index)
        lines.push_back(*module.getAttainInfoByIndex(index));

    RowList list(scrollView(kList));
    list.addRows(node(kRow), std::move(lines),
                 [this](const NodeHandle& row, const sAttainmentsInfo& line) { fillRow(row, line); });
    // The whole list is made anew on each fill, so without this a player who raises a line far
    // down would lose the place.
    list.keepPlace();
}

void GWindowAttainments::fillRow(const NodeHandle& row, const sAttainmentsInfo& line) {
    showFittedPicture(row.sprite(kIcon), attributeEmblemPath(line.type));
    row.label(kLevel).setText(localized(kLevelText, line.level));
    // The attribute's name is itself a localized text, found by adding the type to the first name:
    // type 3 reads text 203.
    row.label(kBonus).setText(
        localized(kBonusText, localized(kAttributeNames + line.type), line.bonusPerLevel));
    showNeed(row.label(kNeedsLevel), localized(kNeedsLevelText, nextLevelOf(line)), lacksLevel(line));
    showNeed(row.label(kNeedsPoints), localized(kNeedsPointsText, line.nextLevelCost), lacksPoints(line));
    // The tap carries this row's line, so the level and cost it checks are those shown, while the
    // role level and points are read afresh.
    onTap(row.button(kRaise), &Listener::btnUpCallback, line);
}
