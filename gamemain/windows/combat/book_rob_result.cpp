/*
 * Fills the result screen of a fight for a book fragment with its awards and one sentence from the
 * subclass's verdict(). The buttons leave through dismiss(), and the rob-again button then starts
 * another fight with the same uid and material.
 */
#include "gamemain/windows/combat/book_rob_result.h"

#include "gamemain/data/item_table.h"
#include "gamemain/shared/logger.h"

namespace {
enum Tag { kVerdict = 1000, kOk = 1001, kRobAgain = 1005, kTapArea = 1009797 };
constexpr TextId kFragmentWon{262};
constexpr TextId kFragmentMissed{263};
constexpr TextId kBeaten{264};
constexpr float kCellGap = 0.1f;
}  // namespace

void BookRobResultScreen::onLoad() {
    m_awards = AwardStrip(root(), detachTemplate(AwardStrip::kCellTemplate), kCellGap);
    for (const int tag : {kOk, kTapArea}) onTap(tag, [this] { dismiss(); });
    onTap(kRobAgain, [this] { robAgain(); });
}

void BookRobResultScreen::fill() {
    const WindowArg& result = getUserData();
    logInfo("--------size = %d----------", result.awards.size());
    for (const AwardItem& award : result.awards)
        logInfo("--------id = %d,count = %d----------", award.itemId, award.count);
    m_awards.show(result.awards);
    // A material unknown to the item table has no name to show, and the blank also wipes the
    // sentence of an earlier result.
    label(kVerdict).setText(itemTable().hasItem(result.materialId) ? verdict(result) : "");
}

void BookRobResultScreen::robAgain() {
    dismiss();
    // Still needed after dismiss(), so closing must leave the record intact.
    const WindowArg& result = getUserData();
    logic<GameLogic_Combat>().runCombatVSTable(result.uid, result.materialId, COMBAT_TYPE_BOOK_ROB);
}

LocalizedText GWindowCombatWinBookRob::verdict(const WindowArg& result) const {
    const std::string fragment = itemTable().getItemName(result.materialId);
    // A win without the fragment names the opponent too, ahead of the fragment.
    return result.fragmentWon ? localized(kFragmentWon, fragment)
                              : localized(kFragmentMissed, result.name, fragment);
}

LocalizedText GWindowCombatLoseBookRob::verdict(const WindowArg& result) const {
    return localized(kBeaten, result.name);
}
