/*
 * Lets the player pick whom to rob of a fragment and confirm it before the fight. The first window
 * draws its rows from the target list held by the book logic, and asks for another page through
 * it. A tapped row packs the fragment and the target into a `BookRobChoice`, which the second
 * window receives as its record. There the stakes are shown, and agreeing starts the combat with
 * the ids from that record.
 */
#include "gamemain/windows/book/rob.h"

#include "engine/controls/button.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag { kList = 10020, kNobody = 10021, kBack = 10030, kNextPage = 10031, kRow = 100200 };
enum RowTag {
    kFirstPicture = 1002000,
    kOtherPicture = 1002001,
    kNick = 1002002,
    kVip = 1002003,
    kSword = 1002004,
    kGrade = 1002005,
    kExp = 1002006,
    kChoose = 1002007,
};
enum TipTag {
    kFragment = 30002,
    kQuestion = 30003,
    kWinExp = 30005,
    kWinSilver = 30006,
    kLossExp = 30007,
    kLossSilver = 30008,
    kRob = 30010,
    kCancel = 30011,
    kClose = 30012,
};

// The target's grade is added to this, so the names must follow one another in the order of the
// grades.
constexpr TextId kGradeNames{249};
constexpr TextId kRobFragment{267};

constexpr int kChoosePriority = 3;
/// In row heights.
constexpr float kRoomBelowRows = 2.0f / 3;

// Grades 1 and 2 stand out in red and yellow; the rest share a dark grey.
engine::Color gradeColor(int grade) {
    switch (grade) {
    case 1: return {206, 0, 16};
    case 2: return {255, 234, 0};
    default: return {59, 61, 59};
    }
}

}  // namespace

void GWBookRob_EventListener::btnRobFragCallback(const BookRobChoice& choice) {
    windows().openWindowWith<PWN_BOOK_ROB_TIP>(choice);
}

GWindowBookRob::GWindowBookRob() : Screen({.name = "GWindowBookRob", .layout = "mijirob.layout.xml"}) {}

bool GWindowBookRob::open(int materialId, GameScene* scene) {
    // Comes before the opening, so that the book logic knows the fragment by the time `fill` reads
    // the targets.
    logic<GameLogic_Book>().checkRefreshrobTargetFirstTime(materialId);
    return Screen::open(materialId, scene);
}

bool GWindowBookRob::close() {
    // The compose window shows how many of each fragment are owned, and its rows are built from
    // those counts, so it is told to update on the way back.
    windows().updateWindow(PWN_BOOK_COMPOSE);
    return Screen::close();
}

void GWindowBookRob::onLoad() {
    detachTemplate(kRow);
    scrollView(kList).setVertical();
    onTap(kBack, [this] { close(); });
    // The page shown stays until the next one comes.
    onTap(kNextPage, [this] { logic<GameLogic_Book>().sendRefreshRobTargetListReq(openArgument(), true); });
}

// An empty target list leaves no rows, and the `kNobody` node shows in their place.
void GWindowBookRob::fill() {
    resetScrollView();
    node(kNobody).setVisible(logic<GameLogic_Book>().robTargets().empty());
    windows().openWindow(PWN_HERO_BAR);
}

void GWindowBookRob::resetScrollView() {
    const std::vector<BookRobTarget>& targets = logic<GameLogic_Book>().robTargets();
    RowList list(scrollView(kList), node(kRow).size().height * kRoomBelowRows);
    // The rows take a reversed copy, so the last target comes first while the list of the book
    // logic keeps its order.
    list.addRows(node(kRow), std::vector(targets.rbegin(), targets.rend()),
                 [this](const NodeHandle& row, const BookRobTarget& target) { addSVItemRow(row, target); });
    list.showTop();
}

void GWindowBookRob::addSVItemRow(const NodeHandle& row, const BookRobTarget& target) {
    // Of the two pictures exactly one stays visible: kind 0 takes the first, other kinds the
    // second.
    row.showOnly(target.picKind != 0 ? kOtherPicture : kFirstPicture, {kFirstPicture, kOtherPicture});
    row.label(kNick).setText(target.nick);
    row.label(kVip).setText(formatText("VIP%d", target.vipLevel));
    row.label(kSword).setNumber(target.sword);
    row.label(kGrade).setText(localized(kGradeNames + target.grade)).setColor(gradeColor(target.grade));
    row.label(kExp).setText(formatText("+%d", target.winExp));
    row.with<engine::Button>(kChoose, [](auto& choose) { choose.setTouchPriority(kChoosePriority); });
    // The choice holds a copy of the target, so the tap still means the player in this row after
    // the target list has been replaced.
    onClick(row.button(kChoose), &Listener::btnRobFragCallback, BookRobChoice{openArgument(), target});
}

void GWBookRobTip_EventListener::btnRobCallback() {
    window().close();
    const BookRobChoice& choice = window().getUserData();
    // The fight is told who and for which fragment; the combat type marks it as a robbery. The
    // stakes shown in the window are not passed along.
    logic<GameLogic_Combat>().runCombatVSTable(choice.target.uid, choice.materialId, COMBAT_TYPE_BOOK_ROB);
}

GWindowBookRobTip::GWindowBookRobTip()
    : Screen({.name = "GWindowBookRobTip", .layout = "mijirobtip.layout.xml", .modal = true}) {}

void GWindowBookRobTip::onLoad() {
    onTap(kRob, &Listener::btnRobCallback);
    // Both buttons leave without a fight.
    for (const int tag : {kCancel, kClose}) onTap(tag, [this] { close(); });
}

void GWindowBookRobTip::fill() {
    const auto& [materialId, target] = getUserData();
    showItemIcon(node(kFragment), materialId);
    label(kQuestion).setText(localized(kRobFragment, itemTable().getItemName(materialId)));
    label(kWinExp).setText(formatText("+%d", target.winExp));
    label(kWinSilver).setText(formatText("+%d", target.winSilver));
    // Even a loss brings experience; it costs silver. The amounts are stored without a sign and
    // the format adds it, so a `lossSilver` of 50 reads "-50".
    label(kLossExp).setText(formatText("+%d", target.lossExp));
    label(kLossSilver).setText(formatText("-%d", target.lossSilver));
}
