/*
 * Replays a recorded combat as a timed sequence driven by the frame callback; the outcome is read
 * from the record and not worked out here. Filling the window lines up both camps, starts the
 * banner and the music, obtains the list of turns and sets the state to Intro. From then on each
 * frame compares the clock with the tick of the current state and moves from Intro through Playing
 * to Ending, and at last closes the window and notifies the game logic. The skip button only
 * changes that state, so a skipped and a full playback finish along the same path.
 */
#include "gamemain/windows/combat/playback.h"

#include "engine/actions/actions.h"
#include "engine/platform/clock.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/picture_tables.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/instance/instance_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/sound_system.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/common/card_picture.h"

namespace {

enum Tag { kBackground = 100, kSkip = 5000, kBanner = 6000, kSceneCounter = 80000 };
/// The names and effects of unique skills, which are never shown.
constexpr std::array kUniqueSkillTags{1005031, 1005032, 1005033, 1005034, 1005035, 100503, 100504, 1009,
                                      1006031, 1006032, 1006033, 1006034, 1006035, 100603, 100604, 9000};

// These are compared with unsigned tick differences, which stay right when the tick count wraps.
// Three turns start after about 1500, 2200 and 2900 ms; Ending then begins near 3600 and the
// window closes near 4200.
constexpr uint32_t kIntroMs = 1500;
constexpr uint32_t kSubRoundMs = 700;
constexpr uint32_t kRoundSoundMs = 200;
constexpr uint32_t kEndingMs = 600;

constexpr TextId kCannotSkipYet{610};
constexpr int kSkipLevel = 5;
constexpr int kKeysPerInstance = 5;

/// What the background table is asked with, beside the combat's type.
int backgroundKey(const CombatRecord& record) {
    switch (record.mCombatType) {
    case COMBAT_TYPE_MISSION: return logic<GameLogic_Mission>().getExecChapterNo();
    // Instance 3 asks with key 15.
    case COMBAT_TYPE_INSTANCE: return logic<GameLogic_Instance>().getFbId() * kKeysPerInstance;
    // A boss combat needs at least one card in the second camp, since front() of an empty list is
    // undefined.
    case COMBAT_TYPE_BOSS: return record.mCampCards2.front().mHeroId;
    default: return 0;
    }
}

}  // namespace

void GWCombat_EventListener::btnSkipCallback() {
    // Level 4 gets the tip, and level 5 may skip.
    if (hero().getRoleLevel() < kSkipLevel)
        ShowTip(kCannotSkipYet);
    else
        window().m_state = GWindowCombat::State::Ending;
}

GWindowCombat::GWindowCombat()
    : Screen({.name = "GWindowCombat", .layout = "combat.layout.xml", .zOrder = 90'000'000, .modal = true}) {}

void GWindowCombat::setUserData(const CombatRecord& record) {
    TakesRecord::setUserData(record);
    logInfo("GWindowCombat::setUserData: Id = %d,Exp = %d,Money = %d", record.mCombatId, record.mExp,
            record.mMoney);
}

void GWindowCombat::onLoad() {
    m_camp1 = CampView(root(), CampView::kPlayer);
    m_camp2 = CampView(root(), CampView::kOpponent);
    for (const int tag : kUniqueSkillTags) optionalNode(tag).hide();
    onTap(kSkip, &Listener::btnSkipCallback);
}

void GWindowCombat::fill() {
    const CombatRecord& record = getUserData();
    logInfo(".. initCombat camp1 :%d camp2:%d", record.mCampCardNum1, record.mCampCardNum2);
    m_camp1.lineUp(record.mCampName1, record.mCampCards1);
    m_camp2.lineUp(record.mCampName2, record.mCampCards2);
    showBackground();
    startupAction();
    logInfo(".. GWindowCombat open 2");
    startMusic();
    logInfo(".. GWindowCombat open ok");

    // The order of play is settled once here and m_nextTurn counts through it. An empty list
    // passes from Intro straight to Ending.
    m_turns = CombatRecordHelper::playingOrder(record);
    m_nextTurn = 0;
    m_state = State::Intro;
    m_roundSoundDue = false;
    // A skip leaves the end tick as it is, and so has nothing to wait for.
    m_openTick = m_endTick = engine::tickCount();
}

void GWindowCombat::showBackground() const {
    const CombatRecord& record = getUserData();
    const int id =
        CombatBackgroundTable::instance().getCombatBackgroundID(record.mCombatType, backgroundKey(record));
    showFittedPicture(sprite(kBackground), formatText("image/background/%d.jpg", id));
}

void GWindowCombat::startupAction() const {
    using namespace engine;
    const bool guided = logic<GameLogic_Guide>().isOnGuideStep();
    // Skip is greyed until it has faded in, so that an early tap is seen not to work.
    const ButtonHandle skip = button(kSkip);
    // Stopping earlier actions first keeps the delayed call of a previous start from enabling the
    // button too soon.
    skip.stopActions().setVisible(!guided).setOpacity(0).setEnabled(false);
    skip.run(sequence(delay(2), fadeIn(0.1f), call([skip] { skip.setEnabled(true); })));
    // The banner starts wide and flat, reaches its normal scale in 0.2 s while it fades in over
    // 0.5 s, and then fades out.
    node(kBanner).stopActions().setOpacity(0).setScaleX(5).setScaleY(0.1f);
    node(kBanner).run(sequence(parallel(fadeIn(0.5f), scaleTo(0.2f, 1)), fadeOut(0.5f)));
    label(kSceneCounter).setText("  ");
    logInfo("startupAction 3");
}

void GWindowCombat::startMusic() {
    const std::string music = sound().getSoundEffectName(SOUND_COMBAT_MUSIC);
    // A playback that starts over must not take its own music for the earlier one.
    if (sound().getLastBackMusicName() != music) m_savedMusic = sound().getLastBackMusicName();
    // The earlier music is noted before this return because close() plays m_savedMusic on every
    // account platform.
    if (accountPlatforms().getCurrAccountPlatID() == ACCOUNT_PLAT_MI) return;
    sound().stopBackgroundMusic();
    logInfo(".. GWindowCombat open stop music");
    sound().playBackgroundMusic(music);
}

bool GWindowCombat::close() {
    // Only an open window touches the music; a further close would otherwise restart and pause
    // m_savedMusic over whatever plays by then.
    if (isOpen()) {
        sound().stopBackgroundMusic();
        sound().playBackgroundMusic(m_savedMusic);
        sound().pauseBackgroundMusic();
        logInfo("replay back music");
    }
    // From here on the frame callback does nothing.
    m_state = State::Ended;
    return GameWindow::close();
}

void GWindowCombat::onBeforeFrame() {
    const uint32_t now = engine::tickCount();
    switch (m_state) {
    case State::Intro:
        if (now - m_openTick > kIntroMs) chooseNextSubRound(now);
        break;
    case State::Playing:
        // The flag lets the sound play once per turn, on the first frame at least 200 ms into it.
        if (m_roundSoundDue && now - m_subRoundTick >= kRoundSoundMs) {
            sound().playSoundEffect(SOUND_COMBAT_ROUND);
            m_roundSoundDue = false;
        }
        if (now - m_subRoundTick > kSubRoundMs) chooseNextSubRound(now);
        break;
    case State::Ending:
        if (now - m_endTick > kEndingMs) endCombat();
        break;
    case State::Ended: break;
    }
}

void GWindowCombat::chooseNextSubRound(uint32_t now) {
    // This is found one step after the last turn began, so that turn too has had its full 700 ms.
    if (m_nextTurn == m_turns.size()) {
        m_state = State::Ending;
        m_endTick = now;
        return;
    }
    m_state = State::Playing;
    m_subRoundTick = now;
    m_roundSoundDue = true;
    checkSubRoundAction(m_turns[m_nextTurn++]);
}

void GWindowCombat::checkSubRoundAction(const CombatRecordHelper::Turn& turn) const {
    const CombatRoundRecord& duel = getUserData().mRounds[turn.round];
    const CombatSubRoundRecord& blow = duel.mSubRounds[turn.subRound];
    // Comparing addresses works because blow refers into the same list. The death flags belong to
    // the whole duel, so a card must fall only with the duel's final blow.
    const bool last = &blow == &duel.mSubRounds.back();
    // Scenes count from 0 in the turn and from 1 on the screen.
    label(kSceneCounter).setText(formatText("%2d", turn.scene + 1));
    // Each camp is also given the home of the opposing card. An mAttacker other than 1 or 2 makes
    // neither side attack.
    m_camp1.play({.slot = duel.mCardIdx1,
                  .action = blow.mAction1,
                  .lifeBefore = blow.mLifeBefore1,
                  .lifeAfter = blow.mLifeAfter1,
                  .attacks = blow.mAttacker == 1,
                  .falls = last && duel.mDead1},
                 m_camp2.homeOf(duel.mCardIdx2));
    m_camp2.play({.slot = duel.mCardIdx2,
                  .action = blow.mAction2,
                  .lifeBefore = blow.mLifeBefore2,
                  .lifeAfter = blow.mLifeAfter2,
                  .attacks = blow.mAttacker == 2,
                  .falls = last && duel.mDead2},
                 m_camp1.homeOf(duel.mCardIdx1));
}

void GWindowCombat::endCombat() {
    logInfo(".. GWindowCombat endcombat :%d", getUserData().mResult);
    // Closing comes first, so that the earlier music is already back and paused when the logic is
    // notified. The record is still read afterwards and must outlive the closing.
    close();
    logic<GameLogic_Combat>().notify_CombatEnd(getUserData().mCombatId);
    logic<GameLogic_Mission>().onCombatActionEnd();
}
