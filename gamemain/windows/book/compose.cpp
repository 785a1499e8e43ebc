/*
 * Shows books that can be composed, one star grade at a time, and sends the player's taps on as
 * requests, questions or other windows. Opening with a book id sets the page and a scroll target.
 * `fill` then settles the page, rebuilds the rows from the list the book logic holds, and asks for
 * a new list when that one is stale. Once a second `onBeforeFrame` rewrites the countdowns that
 * row building left in `m_countdowns`, and starts a refresh when something has run out. Such
 * refreshes, like a change of tab, go through `refreshOnly`, which keeps the page the player is
 * on.
 */
#include "gamemain/windows/book/compose.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/platform/utf8.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/book/book_logic.h"
#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/placeholder.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/widgets/number_image_button.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/attribute_icon.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

// Tabs take consecutive tags from `kFirstTab`, so pages 3, 4 and 5 sit at 10000, 10001 and 10002.
enum Tag {
    kFirstTab = 10000,
    kSpareCount = 10005,
    kList = 10020,
    kTruceMark = 10030,
    kTruceTime = 10031,
    kTruceButton = 10032,
    kRow = 100200,
};
/// A tab's two pictures have its tag times `kTabParts`, plus one of the others.
enum TabPart { kPlainTab = 1, kChosenTab = 2, kTabParts = 10 };
// The six slot frames fill 1002002 to 1002007, right up to `kEmptyFrame`, and the fragments fill
// 1002020 to 1002025. More slots would need other tags.
enum RowTag {
    kIcon = 1002001,
    kFirstFrame = 1002002,
    kEmptyFrame = 1002008,
    kCollect = 1002009,
    kCompose = 1002010,
    kSkip = 1002011,
    kCountdown = 1002012,
    kUnrobbableFrame = 1002013,
    kName = 1002015,
    kAttributes = 1002016,
    kFirstFragment = 1002020,
};

// First of a run of texts: the attribute's type is added to it, so the texts must stay in the
// order of the types.
constexpr TextId kAttributeNames{200};
constexpr TextId kComposing{255};
constexpr TextId kTooFewFragments{256};
constexpr TextId kUseSpares{257};
constexpr TextId kSkipPrice{259};
/// Asks the same where no price has been told yet.
constexpr TextId kSkipAtUntoldPrice{258};
constexpr TextId kRobEndsTruce{260};
constexpr TextId kNoTruceItem{261};
constexpr TextId kStartTruce{265};
constexpr TextId kExtendTruce{266};

constexpr int kFirstPage = 3;
/// Its fragments cannot be robbed.
constexpr int kLastPage = 5;
// A row shows no more fragments than this, while composing counts the whole of `fragmentIds`.
constexpr int kFragmentSlots = 6;
constexpr int kFragmentPriority = 3;
// In bytes, not characters: in UTF-8 a character outside ASCII takes two to four of them.
constexpr size_t kMostAttributeBytes = 255;
constexpr int64_t kMinute = 60;
// In row heights.
constexpr float kRoomBelowRows = 2.0f / 3;
constexpr float kRowOverlap = 1.0f / 40;

GameLogic_Book& books() {
    return logic<GameLogic_Book>();
}

/// Null for an id without a definition.
const EquipProperty* findBook(int bookId) {
    return itemTable().hasItem(bookId) ? itemTable().findEquip(bookId) : nullptr;
}

// An id without a definition gives 0, which lies below `kFirstPage`. So `open` turns such a book
// down and the page filter drops its row.
int starOf(int bookId) {
    const EquipProperty* book = findBook(bookId);
    return book ? book->star : 0;
}

// In seconds; the callers take 0 to mean that no truce holds.
int64_t truceLeft() {
    return secondsUntil(hero().getPeaceEndTime());
}

std::string composingText(int endTime) {
    return localized(kComposing) + "\n" + countdownText(secondsUntil(endTime));
}

// Bonuses of zero leave no trace in the text. The others follow one another with a space after
// each.
std::string attributesText(const EquipProperty& book) {
    std::string text;
    for (const AttributeBonus& bonus : book.baseAttributes) {
        if (bonus.value != 0) text += localized(kAttributeNames + bonus.type) + bonusAmountText(bonus) + " ";
    }
    text.resize(engine::utf8::cutToBytes(text, kMostAttributeBytes).size());
    logInfo("book id:%d attrnum:%d  buff:%s", book.itemId, book.baseAttributes.size(), text);
    return text;
}

}  // namespace

// `std::exchange` stores the new page and hands back the old one, so a tap on the tab already
// shown costs no refresh. From page 3, a tap on 5 compares 3 with 5 and rebuilds. A full `fill`
// here could choose another page and undo the tap.
void GWBookCompose_EventListener::btnPageCallback(int star) {
    if (std::exchange(window().m_page, star) != star) window().refreshOnly();
}

void GWBookCompose_EventListener::btnComposeBookCallback(int bookId) {
    const EquipProperty* book = findBook(bookId);
    if (!book) return;
    // Counts the fragments of which the player has none. With six fragments and four of them
    // owned, 2 are missing: one spare brings the tip, two spares bring the question with the
    // numbers 2 and 6. With none missing the request goes out unasked.
    const auto missing =
        std::ranges::count_if(book->fragmentIds, [](int id) { return hero().countInvItem(id) < 1; });
    if (missing == 0)
        books().sendComposeBookReq(bookId);
    else if (hero().countInvItem(item::kSpareFragment) < missing)
        ShowTip(kTooFewFragments);
    else
        MsgBox(MSGBOX_BOOK_COMPOSE, localized(kUseSpares, missing, book->fragmentIds.size()), bookId);
}

// The end time is looked up at the tap, since the row may have been built long before. If the time
// has run out meanwhile, the tap collects the book just as the collect button does, and no price
// is asked.
void GWBookCompose_EventListener::btnSkipComposeCallback(int bookId) {
    const int64_t left = secondsUntil(books().findOnComposeBookCompleteTime(bookId));
    if (left == 0) return books().sendGetComposeCompleteBookReq(false);
    const std::optional<int> perMinute = books().getCfgComposeSkipTime();
    if (!perMinute) return MsgBox(MSGBOX_BOOK_SKIP_COMPOSE, localized(kSkipAtUntoldPrice), bookId);
    // Begun minutes count as whole ones: 61 seconds give (61 + 59) / 60 = 2 minutes, and 60
    // seconds give 1. At 5 a minute the prices are 10 and 5.
    const int64_t price = *perMinute * ((left + kMinute - 1) / kMinute);
    MsgBox(MSGBOX_BOOK_SKIP_COMPOSE, localized(kSkipPrice, price), bookId);
}

// Robbing during a truce needs the player's consent first; without one the list of targets opens
// at once.
void GWBookCompose_EventListener::btnRobMaterailCallback(int fragmentId) {
    if (truceLeft() > 0)
        MsgBox(MSGBOX_BOOK_ROB_MATERIAL, localized(kRobEndsTruce), fragmentId);
    else
        windows().openWindow(PWN_BOOK_ROB, fragmentId);
}

// A negative position means that the bag holds no truce item. The question differs by whether a
// truce is still running, as the item would then lengthen it.
void GWBookCompose_EventListener::btnMianzhanCallback() {
    if (hero().findFirstItem(HERO_FIELD_ITEM, item::kTruce) < 0) return ShowTip(kNoTruceItem);
    MsgBox(MSGBOX_BOOK_MIANZHAN, localized(truceLeft() > 0 ? kExtendTruce : kStartTruce), 0);
}

GWindowBookCompose::GWindowBookCompose()
    : Screen({.name = "GWindowBookCompose", .layout = "mijicompose.layout.xml"}) {}

bool GWindowBookCompose::open(int bookId, GameScene* scene) {
    const int star = starOf(bookId);
    // Turned down before the page or the target changes, so a failed opening leaves both as they
    // were.
    if (star < kFirstPage || star > kLastPage) return false;
    m_page = star;
    m_scrollTarget = bookId;
    return Screen::open(bookId, scene);
}

bool GWindowBookCompose::close() {
    // `fill` takes a target as a sign to keep the page, so one left over would stop the next
    // opening without an id from choosing its page.
    m_scrollTarget.reset();
    return Screen::close();
}

void GWindowBookCompose::onLoad() {
    m_page = kFirstPage;
    // The row leaves the layout but stays reachable through `node(kRow)`, which `resetScrollView`
    // measures and copies.
    detachTemplate(kRow);
    scrollView(kList).setVertical();
    for (int star = kFirstPage; star <= kLastPage; ++star)
        onTap(kFirstTab + star - kFirstPage, &Listener::btnPageCallback, star);
    onTap(kTruceButton, &Listener::btnMianzhanCallback);
}

// The page has to be settled before the tabs and rows are drawn, as both read `m_page`.
void GWindowBookCompose::fill() {
    if (!isRefreshing()) logic<GameLogic_Hero>().askPeaceTimeUnlessKnown();
    // A book asked for by its id keeps its own page.
    if (!m_refreshOnly && !m_scrollTarget) selectReachAblePage();
    showTabs();
    label(kSpareCount).setNumber(hero().countInvItem(item::kSpareFragment));
    showTruce();
    resetScrollView();

    // The scroll target waits for the list that is asked for, whose answer builds the rows again.
    const uint32_t listAge = engine::tickCount() - books().getLastOnComposeListTime();
    // The age is an unsigned difference, so it holds when the tick counter wraps: a list from
    // 4294967290 seen at 10 is 16 ms old. The test also ends the cycle, because the list that has
    // just come is fresh and is not asked for again.
    if (!m_refreshOnly && listAge > GameLogic_Book::kListFreshMs)
        books().sendOnComposeListReq();
    else
        m_scrollTarget.reset();
    windows().openWindow(PWN_HERO_BAR);
}

// `fill` reads the flag while `update` runs, so it must be set before the call and cleared after
// it, or the next full update would skip its work too.
void GWindowBookCompose::refreshOnly() {
    m_refreshOnly = true;
    update();
    m_refreshOnly = false;
}

void GWindowBookCompose::onBeforeFrame() {
    if (!m_second.changed()) return;
    // The truce has just ended if its label is still visible at zero. The refresh hides the label,
    // so the same end is not noticed twice.
    bool hasEnded = truceLeft() == 0 && label(kTruceTime).isVisible();
    for (const Countdown& countdown : m_countdowns) {
        countdown.label.setText(composingText(countdown.endTime));
        hasEnded |= secondsUntil(countdown.endTime) == 0;
    }
    // Waits until the loop is done, because the refresh clears and refills `m_countdowns`, which
    // the loop walks through.
    if (hasEnded)
        refreshOnly();
    else
        showTruce();
}

// Goes to the highest grade with a finished book: with 3 and 4 finished, page 4. Without one of
// grade 3 or more the page stays, and a grade above 5 ends up on page 5.
void GWindowBookCompose::selectReachAblePage() {
    int bestStar = 0;
    for (const BookOnComposeItem& book : books().composeList())
        if (book.isFinished()) bestStar = std::max(bestStar, starOf(book.bookId));
    if (bestStar >= kFirstPage) m_page = std::min(bestStar, kLastPage);
}

void GWindowBookCompose::showTabs() const {
    for (int star = kFirstPage; star <= kLastPage; ++star) {
        // For star 4 this is 10001 * 10 = 100010, so the plain picture is 100011 and the chosen
        // one 100012.
        const int parts = (kFirstTab + star - kFirstPage) * kTabParts;
        node(parts + kPlainTab).setVisible(star != m_page);
        node(parts + kChosenTab).setVisible(star == m_page);
    }
}

void GWindowBookCompose::showTruce() const {
    const int64_t left = truceLeft();
    node(kTruceMark).setVisible(left > 0);
    label(kTruceTime).setText(countdownText(left)).setVisible(left > 0);
}

void GWindowBookCompose::resetScrollView() {
    // These labels belong to the rows about to be replaced; `showState` enters the new ones.
    m_countdowns.clear();
    std::vector<BookOnComposeItem> shown = books().composeList();
    // Besides choosing the page, this keeps out books without a definition, which `addSVItemRow`
    // relies on.
    std::erase_if(shown, [this](const BookOnComposeItem& book) { return starOf(book.bookId) != m_page; });
    std::ranges::reverse(shown);

    const ScrollHandle view = scrollView(kList);
    const float rowHeight = node(kRow).size().height;
    const float overlap = rowHeight * kRowOverlap;
    RowList list(view, rowHeight * kRoomBelowRows + overlap);
    const auto fillRow = [this](const NodeHandle& row, const BookOnComposeItem& book) {
        addSVItemRow(row, book);
    };
    list.addRows(node(kRow), shown, fillRow, -overlap);
    const float top = list.height();
    list.addSpace(-overlap);

    // A target that is missing from this page, or none at all, counts as no rows above, which
    // gives the same place as the first row.
    const auto target =
        std::ranges::find(shown, m_scrollTarget.value_or(item::kNone), &BookOnComposeItem::bookId);
    const float rowsAbove = target == shown.end() ? 0 : static_cast<float>(target - shown.begin());
    // Rows advance by their height less the overlap. With rows of 120, an overlap of 3, a view of
    // 600 and a top of 900, the first row needs 600 - 900 = -300, and the third -300 + 2 * 117 =
    // -66.
    list.showAt(view.viewSize().height - top + rowsAbove * (rowHeight - overlap));
}

void GWindowBookCompose::addSVItemRow(const NodeHandle& row, const BookOnComposeItem& book) {
    // The book must have a definition, since the result is dereferenced unchecked.
    const EquipProperty& definition = *findBook(book.bookId);
    showItemIcon(row.node(kIcon), book.bookId);
    row.label(kName).setText(definition.name);
    row.label(kAttributes).setText(attributesText(definition));
    showFragments(row, definition);
    showState(row, book);
}

// Fits the six slots to the book. With five fragments at star 4, slots 0 to 4 keep their own
// frames and slot 5 gets the empty one. At star 5, slots 0 to 4 get the unrobbable frame instead.
void GWindowBookCompose::showFragments(const NodeHandle& row, const EquipProperty& book) {
    const NodeHandle emptyFrame = row.node(kEmptyFrame).hide();
    const NodeHandle unrobbableFrame = row.node(kUnrobbableFrame).hide();
    for (int slot = 0; slot < kFragmentSlots; ++slot) {
        const bool isUsed = slot < std::ssize(book.fragmentIds);
        if (!isUsed || book.star == kLastPage) {
            const NodeHandle frame = row.node(kFirstFrame + slot).hide();
            frame.parent().addCopy(isUsed ? unrobbableFrame : emptyFrame).setPosition(frame.position());
        }

        const NodeHandle placeholder = row.node(kFirstFragment + slot).hide();
        if (!isUsed) continue;
        const int fragmentId = book.fragmentIds[slot];
        const int owned = hero().countInvItem(fragmentId);
        const auto counted = std::make_shared<NumberImageButton>();
        counted->setNumberValue(owned);
        counted->setTouchPriority(kFragmentPriority);
        // Touches are passed on, so a drag that begins on a fragment can still reach the list.
        const ButtonHandle fragment = replaceNode(placeholder, counted).asButton().setSwallowsTouches(false);
        showItemIcon(fragment, owned > 0 ? fragmentId : item::kNone);
        // Nobody can be robbed of these: the fragment only shows its count.
        if (book.star == kLastPage)
            fragment.setEnabled(false);
        else
            onClick(fragment, &Listener::btnRobMaterailCallback, fragmentId);
    }
}

// Idle is tested first, then finished; what remains is being composed. The three buttons get their
// handlers regardless, and the state decides which one shows.
void GWindowBookCompose::showState(const NodeHandle& row, const BookOnComposeItem& book) {
    const int action = book.isIdle() ? kCompose : book.isFinished() ? kCollect : kSkip;
    row.showOnly(action, {kCompose, kCollect, kSkip});
    onTap(row.button(kCompose), &Listener::btnComposeBookCallback, book.bookId);
    onTap(row.button(kCollect), [] { books().sendGetComposeCompleteBookReq(false); });
    onTap(row.button(kSkip), &Listener::btnSkipComposeCallback, book.bookId);

    const LabelHandle countdown = row.label(kCountdown).setVisible(action == kSkip);
    // The text is set at once, so the row need not wait for the next second. Label and end time
    // are kept for `onBeforeFrame`.
    if (action == kSkip)
        m_countdowns.push_back({countdown.setText(composingText(book.completeTime)), book.completeTime});
}
