/*
 * Turns the server's combat result into the record that the playback uses, then checks the order
 * in which blows are shown. The conversion makes grid ids into indexes from 0, limits odd values
 * and splits the duels into scenes. The playing order is worked out from that record alone, so it
 * depends on the scenes and blow counts set up by the conversion.
 */
#include "gamemain/logic/combat/combat_record.h"

#include <gmock/gmock.h>

#include "netpackets/messages/combat.h"

namespace {

using CombatRecordHelper::convert2Record;
using CombatRecordHelper::playingOrder;
using CombatRecordHelper::Turn;
using testing::ElementsAre;

struct Duel {
    // Grid ids as the server sends them, from 1 to 5.
    int gridA;
    int gridB;
    int blows = 1;
};

CombatRecord recordOf(const std::vector<Duel>& duels, int sceneCount = 10) {
    // Result 1 means that the player's camp has won.
    qk::CCombatResult notice{.m_CombatResult = 1, .m_SceneCount = sceneCount};
    for (const Duel& duel : duels) {
        qk::CCombatRound round{.m_AGridID = duel.gridA, .m_BGridID = duel.gridB};
        round.m_CombatSubRounds.resize(duel.blows);
        notice.m_CombatRounds.AddOneItem(round);
    }
    return convert2Record(notice, "Me");
}

TEST(CombatRecord, TakesCardsBlowsAndOutcome) {
    const qk::CCombatRound duel{
        .m_AGridID = 1,
        .m_BGridID = 5,
        .m_CombatSubRounds = {{{}, 0, 5, 3, 90, 90, 70, 40}, {{}, 3, 2, 5, 90, 81, 40, 39}}};
    const CombatRecord record = convert2Record({.m_CombatRounds = {duel},
                                                .m_CombatResult = 7,
                                                .m_CombatID = 4'000'000'000,
                                                .m_BHerosEx = {{{}, 12, 70, 9, 8, 3, 20, 5}}},
                                               "Me");

    EXPECT_EQ(record.mCombatId, 4'000'000'000);
    EXPECT_FALSE(record.isWon());
    EXPECT_EQ(record.mCampCardNum1, 0);
    EXPECT_EQ(record.mCampCardNum2, 1);
    EXPECT_EQ(record.mCampCards2, (CombatRecord::CampCards{{{12, 70, 9, 8, 3, 20, 5}}}));
    ASSERT_EQ(record.mRounds.size(), 1u);
    EXPECT_EQ(record.mRounds[0].mCardIdx1, 0);
    EXPECT_EQ(record.mRounds[0].mCardIdx2, 4);
    // Values out of range move to the nearest allowed one. In the first blow 0 becomes 1 and 5
    // becomes 4, and in the second 3 becomes 2 and 5 becomes 4.
    EXPECT_THAT(record.mRounds[0].mSubRounds, ElementsAre(CombatSubRoundRecord{1, 4, 3, 90, 90, 70, 40},
                                                          CombatSubRoundRecord{2, 2, 4, 90, 81, 40, 39}));
}

TEST(CombatRecord, MarksWhoFallsAndWhoIsRestrained) {
    const struct {
        int result, stifle;
        std::array<bool, 4> deadAndRestrained;
    } cases[] = {
        {1, -1, {false, true, true, false}},
        {2, 1, {true, false, false, true}},
        {0, 2, {true, true, false, false}},
    };
    for (const auto& [result, stifle, expected] : cases) {
        const qk::CCombatRound duel{
            .m_AGridID = 1, .m_BGridID = 1, .m_Stifle = stifle, .m_CombatResult = result};
        const CombatRoundRecord round = convert2Record({.m_CombatRounds = {duel}}, "").mRounds.at(0);
        EXPECT_EQ((std::array{round.mDead1, round.mDead2, round.mRestrict1, round.mRestrict2}), expected);
    }
}

TEST(CombatRecord, NamesTheCamps) {
    EXPECT_EQ(convert2Record({.m_BName = "Player"}, "").mCampName2, "Player");
    EXPECT_EQ(convert2Record({.m_BName = "Player", .m_Name = "Army"}, "").mCampName2, "Army");
    // 37 letters and a character of three bytes make 40 bytes, too many for the field, so the
    // character is dropped whole.
    EXPECT_EQ(convert2Record({}, std::string(37, 'a') + "侠").mCampName1, std::string(37, 'a'));
}

TEST(CombatRecord, ACardThatFightsAgainOpensAScene) {
    EXPECT_THAT(recordOf({}).mSceneRoundNum, ElementsAre(0));
    // Card 1 of the first camp returns in the third duel and opens scene two. In the fifth, card 3
    // of the second camp has already fought in that scene, so a third one begins.
    EXPECT_THAT(recordOf({{1, 1}, {2, 2}, {1, 3}, {2, 2}, {3, 3}}).mSceneRoundNum, ElementsAre(2, 2, 1));
    EXPECT_EQ(recordOf(std::vector<Duel>(10, {1, 1})).mSceneRoundNum, std::vector<int>(10, 1));
}

TEST(CombatRecord, DropsADuelOutsideTheGridAndKeepsTheOutcome) {
    // 65537 would pass as grid 1 if it were cut to 16 bits before the check.
    const CombatRecord record = recordOf({{0, 1}, {2, 3}, {1, 6}, {65537, 1}});
    EXPECT_THAT(record.mRounds, ElementsAre(testing::Field(&CombatRoundRecord::mCardIdx2, 2)));
    EXPECT_TRUE(record.isWon());
}

TEST(CombatRecord, TheRoundsOfASceneTakeTurns) {
    // A turn names scene, round and blow. Each pass takes one blow from every round that has any
    // left, so round 1 is missing after the first pass. Round numbers run on across scenes, hence
    // 3 in scene 1.
    EXPECT_THAT(playingOrder(recordOf({{1, 1, 3}, {2, 2, 1}, {3, 3, 2}, {1, 2, 1}})),
                ElementsAre(Turn{0, 0, 0}, Turn{0, 1, 0}, Turn{0, 2, 0}, Turn{0, 0, 1}, Turn{0, 2, 1},
                            Turn{0, 0, 2}, Turn{1, 3, 0}));
}

TEST(CombatRecord, PlaysTheScenesThatTheServerCountsAndThatExist) {
    const std::vector<Duel> threeScenes{{1, 1, 1}, {1, 1, 0}, {1, 1, 1}};
    // The count of 99 is limited to the three scenes there are. The duel without blows gives no
    // turn, but its scene and round keep their numbers.
    EXPECT_THAT(playingOrder(recordOf(threeScenes, 99)), ElementsAre(Turn{0, 0, 0}, Turn{2, 2, 0}));
    EXPECT_THAT(playingOrder(recordOf(threeScenes, 1)), ElementsAre(Turn{0, 0, 0}));
    EXPECT_THAT(playingOrder(recordOf(threeScenes, -1)), ElementsAre());
}

}  // namespace
