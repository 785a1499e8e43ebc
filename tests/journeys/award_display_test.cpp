/*
 * Checks what text a tip gives for awards and which window a list of them opens. Both larger tests
 * run a table of cases through one call, which picks the window from the mode and the entries. No
 * login is needed, and unknown items are expected to leave no name.
 */
#include "gamemain/shared/awards.h"
#include "gamemain/ui/tips.h"
#include "tags/common.h"
#include "tests/support/journey.h"

namespace {

using namespace MiscUtils;
using Awards = std::vector<qkCAwardDataMap>;

struct AwardDisplay : Journey {};

TEST_F(AwardDisplay, ATipNamesAtMostThreeEntries) {
    // A single entry stands without a count; several are joined as name and count. Of the four
    // entries the last, token, is dropped, and item 4999, which has no row, is passed over.
    const std::pair<Awards, std::string> cases[] = {
        {{{.money = 250, .gold = 9}}, "250"},
        {{{.itemId = 3041, .itemCount = 2}}, "Duel Token"},
        {{{.health = 7}}, " Health 7"},
        {{{.money = 5}, {.gold = 6}, {.attr14 = 1}, {.token = 8}}, " Silverx5 Experiencex6  Truce"},
        {{{.itemId = 4999, .itemCount = 1}, {.itemId = 3041, .itemCount = 2}}, " Duel Tokenx2"},
    };
    launchBare();
    withoutPictures([&] {
        for (const auto& [awards, text] : cases) {
            showGameAwardListDetail(awards, AWARD_SHOW_TIP);
            EXPECT_THAT(texts(PWN_MSG_TIP), testing::Contains(text));
        }
    });
}

TEST_F(AwardDisplay, AnItemTipNamesOnlyAnItemThatHasARow) {
    launchBare();
    for (const auto& [id, name] : {std::pair{3041, "Duel Token"}, {4999, ""}}) {
        ShowTip(TIP_ITEM, id);
        EXPECT_EQ(text(PWN_MSG_TIP, tags::msgtip::kAmount), name) << id;
    }
}

TEST_F(AwardDisplay, TheModeAndTheEntriesChooseTheWindow) {
    // Two entries open nothing in the automatic mode but do as a list. An empty opened list also
    // means that the call returns false.
    const struct {
        Awards awards;
        eCAwardShowMode mode;
        std::vector<WindowId> opened;
    } cases[] = {
        {{}, AWARD_SHOW_TIP, {}},
        {{{.money = 5}}, AWARD_SHOW_AUTO, {PWN_MSG_TIP}},
        {{{.itemId = 3041, .itemCount = 2}}, AWARD_SHOW_AUTO, {PWN_COMBAT_WIN}},
        {{{.money = 5}, {.gold = 6}}, AWARD_SHOW_AUTO, {}},
        {{{.money = 5}, {.gold = 6}}, AWARD_SHOW_LIST, {PWN_COMBAT_WIN}},
        {{{.health = 5}}, AWARD_SHOW_LIST, {}},
        {{{.itemId = 4999}}, AWARD_SHOW_ITEM, {}},
    };
    launchBare();
    for (const auto& [awards, mode, opened] : cases) {
        EXPECT_EQ(showGameAwardListDetail(awards, mode), !opened.empty());
        EXPECT_EQ(windows().openWindowIds(), opened);
        // Windows left open would be counted in the next case.
        windows().closeAllWindow();
    }
}

}  // namespace
