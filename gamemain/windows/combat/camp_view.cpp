/*
 * Plays one camp's half of a recorded combat on nodes found by tag in a loaded layout. The
 * constructor collects the nodes and remembers the cards' places, lineUp() resets them for a new
 * combat, and play() then starts the moves of one exchange. Because these moves are relative and
 * may be cut short, a card is sent home before each new one. The hit effect, the damage number and
 * the action labels are shared by the camp's slots, so a new use replaces the last.
 */
#include "gamemain/windows/combat/camp_view.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "engine/scene/progress_bar.h"
#include "gamemain/data/format.h"
#include "gamemain/data/item_table.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/animation/animation_mgr.h"
#include "gamemain/windows/common/card_picture.h"

using namespace engine;

/// How the two camps differ.
struct CampView::Style {
    int nameTag;
    int firstCardTag;
    int firstBarTag;      ///< Each slot has ten tags from here on: see `BarTag`.
    int firstElementTag;  ///< Steps by 100.
    int damageTag;
    int firstActionTag;  ///< Steps by 2.
    int hitEffectTag;
    bool mirrored;      ///< The cards and the hit effect are drawn flipped.
    float hitEffectX;   ///< From a struck card's place.
    float recoilX;      ///< How far a struck card is pushed.
    float fadeSeconds;  ///< How fast a falling card fades.
};

namespace {

// Offsets within a slot: the caption of the player's slot 2 is 700000 + 10 * 2 + 3 = 700023. The
// opponent's tags begin at 700050, so the two ranges stay apart for up to five slots.
enum BarTag { kFrontBar = 0, kBackBar = 1, kCaption = 3, kExtraMark = 4, kTagsPerSlot = 10 };

constexpr float kWidth = GameStage::getCurrStandardScreenSize().width;
constexpr float kHeight = GameStage::getCurrStandardScreenSize().height;
constexpr const char* kHitAnimation = "combat_crash.ani.xml";
constexpr const char* kShadowPicture = "image/pic/card/npc_yingzi.png";
/// The action codes that have a label, in the order of those labels.
constexpr std::array kLabelledActions{1, 2, 4};

/// Numbers and words start this far above their place in the layout, and end far below the screen.
constexpr float kFloaterLift = kHeight / 2 + 250;
constexpr Point kOffScreen{0, -(0.75f * kHeight + 250)};

/// The point under a card's feet, by the frame that the card pictures are drawn in.
Point shadowPlace(const Node& card) {
    // The corner is that of the unscaled picture, and the height assumes that a card shrinks
    // around its middle. A 700 x 600 card centred on (350, 300) has its corner at (0, 0) and its
    // feet at (360, 40); at a vertical scale of 0.5 they rise to y = (600 - 260) / 2 = 170.
    constexpr Size kFrame{700, 600};
    constexpr float kFeetX = 360;
    constexpr float kFigureHeight = 520;
    const Size size = card.contentSize().empty() ? kFrame : card.contentSize();
    const Point anchor = card.ignoresAnchor() ? kAnchorBottomLeft : card.anchor();
    const Point corner = card.position() - Point{size.width * anchor.x, size.height * anchor.y};
    return corner + Point{kFeetX, (kFrame.height - kFigureHeight * card.scaleY()) / 2};
}

Action stepBack(Point way) {
    return easeOut(moveBy(0.2f, -way), 0.3f);
}

Action lunge(Point toFoe) {
    const Point way = toFoe * 0.8f;
    // Stops at four fifths of the way: for a foe 500 to the right it moves 400, waits and moves
    // back 400, in 0.6 seconds in all.
    return sequence(easeOut(moveBy(0.15f, way), 0.5f), delay(0.25f), stepBack(way));
}

Action floatUp(Point from, float rise, float seconds, float easeRate) {
    // Ending off screen takes the label out of sight without hiding it, so its next start needs
    // place() first.
    return sequence(place(from), easeIn(moveBy(seconds, {0, rise}), easeRate), place(kOffScreen));
}

void fillBar(const NodeHandle& bar) {
    // A progress action still running would change the bar again after it was filled.
    if (auto* progress = bar.stopActions().as<ProgressBar>()) progress->setPercentage(ProgressBar::kFull);
}

}  // namespace

CampView::CampView(const NodeHandle& screen, Side side) {
    // Indexed by Side, so the entries keep the enum's order; static storage keeps m_style valid
    // after the constructor.
    static constexpr Style kStyles[] = {
        // kPlayer
        {
            .nameTag = 60001,
            .firstCardTag = 100400,
            .firstBarTag = 700000,
            .firstElementTag = 7000020,
            .damageTag = 1007,
            .firstActionTag = 10320,
            .hitEffectTag = 100511,
            .mirrored = true,
            .hitEffectX = kWidth / 3.5f,
            .recoilX = -kWidth / 20,
            .fadeSeconds = 0.1f,
        },
        // kOpponent
        {
            .nameTag = 60002,
            .firstCardTag = 100300,
            .firstBarTag = 700050,
            .firstElementTag = 7000520,
            .damageTag = 1008,
            .firstActionTag = 10321,
            .hitEffectTag = 100611,
            .mirrored = false,
            .hitEffectX = kWidth / 5,
            .recoilX = kWidth / 20,
            .fadeSeconds = 0.2f,
        },
    };
    m_style = &kStyles[side];
    m_name = screen.label(m_style->nameTag);
    m_hitEffect = screen.sprite(m_style->hitEffectTag).setFlipX(m_style->mirrored);
    m_damage = screen.label(m_style->damageTag);
    // Read now, because floatUp() later leaves the label far from its layout position.
    m_damageY = m_damage.position().y;
    for (int index = 0; index < std::ssize(m_actionLabels); ++index)
        m_actionLabels[index] = screen.node(m_style->firstActionTag + 2 * index);
    m_actionY = m_actionLabels.front().position().y;

    for (int slot = 0; slot < CombatRecord::kCampCards; ++slot) {
        Fighter& fighter = m_fighters[slot];
        const int barTag = m_style->firstBarTag + kTagsPerSlot * slot;
        fighter.frontBar = screen.node(barTag + kFrontBar);
        fighter.backBar = screen.node(barTag + kBackBar);
        fighter.caption = screen.label(barTag + kCaption);
        fighter.element = screen.sprite(m_style->firstElementTag + 100 * slot);
        screen.optionalNode(barTag + kExtraMark).hide();

        fighter.card = screen.sprite(m_style->firstCardTag + slot).setFlipX(m_style->mirrored);
        // A slot whose card is not in the layout keeps its defaults and gets no shadow.
        if (const Node* card = fighter.card.get()) {
            fighter.home = card->position();
            fighter.scale = card->scaleY();
            // Being a sibling of the card, the shadow shares its coordinates and can run the same
            // moves.
            fighter.shadow = fighter.card.parent().add(Sprite::fromFile(kShadowPicture));
            fighter.shadowHome = shadowPlace(*card);
        }
    }
}

void CampView::lineUp(const std::string& name, const CombatRecord::CampCards& cards) {
    m_name.setText(name);
    m_damage.stopActions().hide();
    m_hitEffect.stopActions().hide().setOpacity(0);
    for (const NodeHandle& label : m_actionLabels) label.stopActions().hide();
    animationMgr().loadAnimateEntity(kHitAnimation);

    for (int slot = 0; slot < CombatRecord::kCampCards; ++slot) {
        const CombatRoleCard& card = cards[slot];
        Fighter& fighter = m_fighters[slot];
        const bool present = showCardPicture(fighter.card, card.mHeroId);
        fighter.fullLife = card.mLife;
        // Also undoes the fade and the squash of a card that fell in the last combat.
        fighter.goHome();
        fighter.card.setVisible(present);
        fighter.shadow.setVisible(present);
        fighter.frontBar.parent().setVisible(present);
        if (!present) continue;

        fighter.caption.setText(formatText("%s Lv%d", itemTable().getItemName(card.mHeroId), card.mLevel));
        showFittedPicture(fighter.element, formatText("image/common/shuxing%02d.png", card.mNature));
        fillBar(fighter.frontBar);
        fillBar(fighter.backBar);
    }
}

void CampView::play(const Blow& blow, Point foe) const {
    const Fighter& fighter = m_fighters[blow.slot];
    // A lunge cut off halfway would otherwise shift the start of this move, and the card would end
    // away from home.
    fighter.goHome();
    if (blow.attacks) {
        fighter.run(lunge(foe - fighter.home));
    } else {
        fighter.run(recoil(fighter, blow.falls));
        showHit(fighter);
    }
    if (blow.lifeAfter != blow.lifeBefore) showDamage(fighter, int64_t{blow.lifeBefore} - blow.lifeAfter);
    showAction(fighter, blow.action);
    fighter.updateHPBarWnd(blow.lifeAfter);
}

Action CampView::recoil(const Fighter& fighter, bool falls) const {
    const Point way{m_style->recoilX, 0};
    const Action fall =
        parallel(fadeOut(m_style->fadeSeconds), scaleTo(0.2f, fighter.scale, 0.6f * fighter.scale));
    // The wait matches the 0.15 seconds of the foe's lunge, and 0.15 + 0.25 + 0.2 ends together
    // with it. Only then does a falling card fade and flatten.
    return sequence(delay(0.15f), elasticOut(moveBy(0.25f, way), 0.25f), stepBack(way),
                    falls ? fall : Action());
}

void CampView::showHit(const Fighter& fighter) const {
    const AnimationPtr flash = animationMgr().findAnimation(kHitAnimation);
    m_hitEffect.stopActions().setVisible(flash != nullptr).setOpacity(0);
    m_hitEffect.setPosition(fighter.home + Point{m_style->hitEffectX, kHeight / 10});
    // Invisible for the first 0.1 seconds; the fades of zero seconds just switch the opacity
    // around the flash.
    m_hitEffect.run(sequence(delay(0.1f), fadeIn(0), animate(flash), fadeOut(0)));
}

void CampView::showDamage(const Fighter& fighter, int64_t damage) const {
    const Point start{fighter.home.x + kWidth / 2.6f, kFloaterLift + m_damageY};
    m_damage.setNumber(damage).show().setScale(1).stopActions().run(floatUp(start, kHeight / 3, 0.6f, 0.5f));
}

void CampView::showAction(const Fighter& fighter, int action) const {
    const auto code = std::find(kLabelledActions.begin(), kLabelledActions.end(), action);
    // Action 4 is third in the list and shows label 2, counted from zero; action 3 has none and
    // leaves a label already in motion alone.
    if (code == kLabelledActions.end()) return;
    for (const NodeHandle& label : m_actionLabels) label.stopActions().hide();

    const Point start{fighter.home.x + kWidth / 2.2f, kFloaterLift + m_actionY};
    const NodeHandle& label = m_actionLabels[code - kLabelledActions.begin()];
    label.show().setScale(1.5f).run(parallel(scaleTo(0.5f, 1), floatUp(start, kHeight / 8, 0.8f, 0.9f)));
}

void CampView::Fighter::goHome() const {
    card.stopActions().setPosition(home).setScale(scale).setOpacity(kOpaque);
    shadow.stopActions().setPosition(shadowHome).setScale(scale).setOpacity(kOpaque);
}

void CampView::Fighter::run(const Action& move) const {
    card.run(move);
    shadow.run(move);
}

/// The front bar drops at once, and the back bar shows the loss a moment longer.
void CampView::Fighter::updateHPBarWnd(int life) const {
    // Life 55 of 200 gives 27, rounded down. The 64-bit product cannot overflow, and the check on
    // fullLife keeps the division from zero and clamp() from reversed bounds.
    const int64_t percent = fullLife > 0 ? int64_t{std::clamp(life, 0, fullLife)} * 100 / fullLife : 0;
    frontBar.run(progressTo(0.2f, static_cast<float>(percent)));
    backBar.stopActions().run(sequence(delay(0.4f), progressTo(0.1f, static_cast<float>(percent))));
}
