/*
 * Runs the shooting game, from a tap on a target to the tip that names the award. A tap is
 * answered by a speech bubble, a payment question or a shot; the shot stamps its time, drops coins
 * into the pot, flies the arrow and sends its request when the arrow has hit. The award comes in
 * through `setUserData`, which plays a banner or a coin shower, and the end of either clears the
 * time stamp so that the next shot may start. `fill` redraws the part that the stored mode names,
 * and between shots the targets talk at random.
 */
#include "gamemain/windows/activity/shoot_main.h"

#include "engine/actions/actions.h"
#include "engine/platform/clock.h"
#include "engine/scene/sprite.h"
#include "gamemain/data/event_tables.h"
#include "gamemain/data/item_table.h"
#include "gamemain/logic/activity/all_active_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/msg_box_args.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "gamemain/windows/activity/activity_parts.h"
#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/digit_picture.h"

using engine::Point;
using MiscUtils::getRandomNumFromRange;

namespace {

enum Tag {
    kArrow = 300,
    kShowerPanel = 400,
    kBubble = 600,
    kBanner = 700,
    kFreeShots = 2001,
    kPriceNote = 2002,
    kPaidShots = 2004,
    kExplain = 2006,
    kPool = 2008,
    kPot = 2009,
    kCoin = 2010,
    kShowerRays = 4002,
    kShowerSource = 4003,
    kShowerPot = 4004,
    kSpeech = 6001,
    kFirstTarget = 10010,   ///< and every tenth after it
    kFirstPicture = 10011,  ///< the same
    kFirstMarker = 100111,  ///< and every hundredth after it
    kFirstName = 100121,    ///< the same
};

constexpr TextId kReceived{23};
constexpr TextId kPriceText{1803};
constexpr TextId kNoShotsLeft{1804};
constexpr TextId kPayQuestion{1806};
constexpr TextId kAlreadyHit{1807};
constexpr TextId kMoneyName{2100};
constexpr TextId kGoldName{2105};
constexpr TextId kPointsName{2110};

constexpr float kScreenWidth = GameStage::getCurrStandardScreenSize().width;
constexpr int kColumns = 4;
constexpr int kMostDrawnShots = 8;
/// A shot without an answer blocks the next one for this long.
constexpr uint32_t kShotMs = 5000;
constexpr uint32_t kSilenceMs = 3000;
constexpr int kCryLine = 1;
// Lines are counted from 1, so this is the number of lines and also the last valid line.
constexpr int kLines = std::tuple_size_v<NpcSayUnit>;
constexpr int kJackpotKind = 0;
constexpr int kLastBannerKind = 6;

constexpr float kFlightSeconds = 0.2f;
constexpr float kStartAbove = 200;
constexpr float kStartBelow = -400;
constexpr float kShakeSeconds = 0.02f;
constexpr float kShakeDegrees = 10;

constexpr float kCoinScale = 0.6f;
constexpr float kCoinGapSeconds = 0.15f;
constexpr float kCoinFallSeconds = 0.3f;
constexpr float kPotRim = 0.8f;  ///< in heights of the pot
constexpr float kRaysDegreesPerSecond = 20;

/// Where the arrow comes from. Its picture points down and to the left, and is mirrored to suit.
struct Direction {
    // The top row is shot from below and the rows under it from above; the two left columns are
    // shot from the right and the two right ones from the left. Target 6 is in column 6 % 4 = 2 of
    // the second row, so its arrow comes from the left and above.
    explicit Direction(int index) : fromLeft(index % kColumns >= kColumns / 2), fromBelow(index < kColumns) {}

    // Packs both flags into 0 to 3 for the log: target 0, from the right and below, gives 1 * 2 +
    // 1 = 3, and target 6 gives 0.
    int number() const { return fromBelow * 2 + !fromLeft; }
    void mirror(const NodeHandle& arrow) const {
        arrow.setScaleX(fromLeft ? -1 : 1).setScaleY(fromBelow ? -1 : 1);
    }
    // Goes together with `mirror`: an axis that is flipped has its anchor at 1, the others at 0.
    // The end point of the flight relies on the same values.
    Point anchor() const { return {fromLeft ? 1.0f : 0.0f, fromBelow ? 1.0f : 0.0f}; }

    bool fromLeft;
    bool fromBelow;
};

/// A point of `from`'s space, in the space in which `placed` has its position.
Point placeFor(const NodeRef& placed, const NodeRef& from, Point point) {
    const NodeHandle space = placed.parent();
    return space && from ? space.get()->toLocal(from.get()->toWorld(point)) : Point{};
}

engine::Action shake(const NodeRef& shaken, float degrees) {
    // A missing node gets an empty step, so that the sequence around it still runs to its end.
    if (!shaken) return engine::delay(0);
    // For 10 degrees the node turns by 10 and moves 5 aside, then the reverse takes both back,
    // 0.04 seconds in all. As the steps are relative, the node ends where it began.
    const engine::Action push = engine::parallel(engine::rotateBy(kShakeSeconds, degrees),
                                                 engine::moveBy(kShakeSeconds, {degrees / 2, 0}));
    // Bound to the shaken node, because the whole sequence is run by the arrow.
    return engine::on(*shaken.get(), engine::sequence(push, engine::reverse(push)));
}

// Any item other than ingots and points is named as money, unknown ids included.
TextId amountName(int itemId) {
    if (itemId == item::kIngots) return kGoldName;
    return itemId == item::kPoints ? kPointsName : kMoneyName;
}

}  // namespace

void GWShootMainList_EventListener::btnShootLayerClickCallback(int index) {
    const GameLogic_AllActive& game = activities();
    // Kept even if the tap is refused or leads to the payment question: a later opening with
    // `SHOOT_FIRE` has no index of its own and shoots at this target.
    window().m_aimedAt = index;
    if (window().m_targets[index].marker.isVisible()) return window().say(index, localized(kAlreadyHit));
    // Zero means that no shot is waiting. Otherwise a shot at tick 10000 blocks taps up to and
    // including 15000, unless `finishAward` clears the stamp earlier.
    if (game.getLastShootTime() != 0 && engine::tickCount() - game.getLastShootTime() <= kShotMs) return;

    // Widened before the addition, so that two large counts cannot overflow an `int` and look like
    // no shots at all.
    if (int64_t{game.getLastFreeTimes()} + game.getLastBuyTimes() <= 0) {
        window().say(index, localized(kNoShotsLeft));
    } else if (game.getLastFreeTimes() < 1 && game.getShootCostTip()) {
        // Reached only when the next shot would be a paid one and the module still wants the
        // question asked. Nothing is fired on this path.
        MsgBoxWith(MSGBOX_NO_PROMPT, {.text = localized(kPayQuestion, game.getAddOncePrice()),
                                      .detail = msgbox::NoPromptAsker{PWN_SHOOT_MAIN}});
    } else {
        window().fire();
    }
}

void GWShootMainList_EventListener::btnAwardExplainCallback() {
    windows().openWindow(PWN_SHOOT_AWARD_EXPLAIN);
}

GWindowShootMain::GWindowShootMain()
    : Screen({.name = "GWindowShootMain", .layout = "shootmain.layout.xml"}) {}

void GWindowShootMain::onLoad() {
    // The tags follow from the index in steps of 10 and 100: target 3 has button 10040, picture
    // 10041, marker 100411 and name 100421. The layout must keep this numbering.
    for (int index = 0; index < kTargets; ++index) {
        m_targets[index] = {node(kFirstPicture + 10 * index), node(kFirstMarker + 100 * index).hide(),
                            label(kFirstName + 100 * index)};
        onClick(kFirstTarget + 10 * index, &Listener::btnShootLayerClickCallback, index);
    }
    onTap(kExplain, &Listener::btnAwardExplainCallback);
    for (const int tag : {kArrow, kShowerPanel, kShowerSource, kBubble, kBanner, kCoin}) node(tag).hide();
    // The falling coins are copies of this model and share its texture, so one batch can draw
    // them. It is added to the model's parent, which lets the copies use positions from that
    // space.
    if (const auto* coin = sprite(kCoin).as<engine::Sprite>())
        m_coins = node(kCoin).parent().add(std::make_shared<engine::SpriteBatch>(coin->texture()));
    // A layout that was loaded anew has lost its targets.
    activities().setNeedUpdatCard(true);
}

bool GWindowShootMain::open(int mode, GameScene* scene) {
    // Stored before the plain open, because `fill` chooses its work by it.
    m_mode = mode;
    return open(scene);
}

bool GWindowShootMain::close() {
    // A coin removes itself only at the end of its fall, so those still waiting or falling are
    // taken away here.
    m_coins.removeAllChildren();
    return Screen::close();
}

void GWindowShootMain::fill() {
    switch (m_mode) {
    case SHOOT_SHOW_TARGETS: showTargets(); break;
    case SHOOT_SHOW_SHOTS: showShots(); break;
    case SHOOT_SHOW_POOL: showPool(); break;
    case SHOOT_SHOW_ALL:
        // The flag is cleared only when cards were there to show. With an empty list it stays set,
        // and the fill that follows the arrival of the cards draws the targets.
        if (activities().getCardListSize() > 0 && activities().getNeedUpdatCard()) {
            showTargets();
            activities().setNeedUpdatCard(false);
        }
        showShots();
        showPool();
        showMarkers();
        break;
    case SHOOT_FIRE:
        // Changed before the shot, so that the next refresh redraws the window and does not fire
        // again.
        m_mode = SHOOT_SHOW_ALL;
        fire();
        break;
    default: break;
    }
}

void GWindowShootMain::showTargets() const {
    for (int index = 0; index < kTargets; ++index) {
        const sShootCardUnit* card = activities().getCardIdByIndex(index);
        // A card that the tables do not know leaves its target as it was.
        if (!card || !itemTable().hasItem(card->cardId)) continue;
        showItemIcon(m_targets[index].picture, card->cardId);
        m_targets[index].name.setText(itemTable().getItemName(card->cardId));
    }
}

void GWindowShootMain::showShots() const {
    const int freeShots = activities().getLastFreeTimes();
    activities().showActiveNum(ACTIVE_ID_SHOOT, freeShots);
    // Only 0 to 8 have their picture set here; with any other count the previous digit stays.
    if (freeShots >= 0 && freeShots <= kMostDrawnShots)
        sprite(kFreeShots).setPicture(smallDigitPicture(freeShots));
    label(kPriceNote)
        .setText(localized(kPriceText, activities().getAddOncePrice()))
        .setVisible(freeShots < 1);
    label(kPaidShots).setNumber(activities().getLastBuyTimes());
}

void GWindowShootMain::showPool() const {
    label(kPool).setNumber(activities().getPoolMoney());
}

// Mirrors as well as shows, because a target that was hit before the window opened gets its marker
// without an arrow having flown. A target without a card keeps its marker as it is.
void GWindowShootMain::showMarkers() const {
    for (int index = 0; index < kTargets; ++index) {
        if (const sShootCardUnit* card = activities().getCardIdByIndex(index))
            Direction(index).mirror(m_targets[index].marker.setVisible(card->hit));
    }
}

// The shot

void GWindowShootMain::fire() {
    constexpr int kFewestCoins = 3;
    constexpr int kMostCoins = 5;
    // Starts the block that the tap callback checks, before any animation, so that a quick second
    // tap already finds it.
    activities().setLastShootTime(engine::tickCount());
    // Still -1 if `SHOOT_FIRE` comes before any target has been tapped.
    if (m_aimedAt < 0) return;
    dropCoins(node(kCoin), node(kPot), getRandomNumFromRange(kFewestCoins, kMostCoins), 1);
    _runShootTargetAni(m_aimedAt);
}

void GWindowShootMain::_runShootTargetAni(int index) {
    const NodeHandle arrow = node(kArrow);
    if (!arrow) return;
    const Target& target = m_targets[index];
    const Direction direction(index);
    // Marker and arrow are mirrored alike, so that the marker can take the arrow's place without a
    // visible jump in direction.
    direction.mirror(target.marker);
    direction.mirror(arrow);
    arrow.get()->setAnchor(direction.anchor());
    logInfo("----_runShootTargetAni-----m_eDirection = %d,ignore = %d----------", direction.number(),
            arrow.get()->ignoresAnchor());

    const engine::Size size = arrow.size();
    // The marker's place, less the anchor's share of the arrow's size. From the left and above the
    // anchor is (1, 0), so an arrow 60 wide stops 60 to the left of that place; from the right and
    // above nothing is taken off.
    const Point end = placeFor(arrow, target.marker.parent(), target.marker.position()) -
                      Point{direction.anchor().x * size.width, direction.anchor().y * size.height};
    // From the left the arrow starts one width outside the screen, from the right at the screen's
    // far edge. Its height is 400 below the end point or 200 above it.
    const Point start{direction.fromLeft ? -size.width : kScreenWidth,
                      end.y + (direction.fromBelow ? kStartBelow : kStartAbove)};
    logInfo("----_runShootTargetAni-----orgPos(%f,%f) TargetPos(%f,%f)----------", start.x, start.y, end.x,
            end.y);

    const float degrees = direction.fromLeft ? kShakeDegrees : -kShakeDegrees;
    // The order matters: the arrow hides on arrival, the marker appears in its stead, and only
    // then do both marker and target shake. The request goes last, so the server's answer cannot
    // arrive in the middle of the flight.
    arrow.show().setPosition(start).run(engine::sequence(
        engine::moveTo(kFlightSeconds, end), engine::hide(),
        engine::call([marker = target.marker] { marker.show(); }),
        engine::parallel(shake(target.marker, degrees), shake(target.picture.parent(), degrees)),
        engine::call([this, index] {
            sayLine(index, kCryLine);
            activities().sendShootReq(index);
        })));
}

float GWindowShootMain::dropCoins(const NodeRef& source, const NodeRef& pot, int count, int spread) const {
    logInfo("---------randomNum = %d----------", count);
    // From the source down to 0.8 of the pot's height: a pot at 100 that is 50 high and a source
    // at 500 give 100 + 40 - 500 = -360. The positions are compared directly, so source and pot
    // must share one coordinate space.
    const Point fall{0, pot.position().y + kPotRim * pot.size().height - source.position().y};
    const NodeHandle model = node(kCoin);
    for (int i = 0; i < count; ++i) {
        // Shifts by whole coin widths: a spread of 2 puts a coin up to two widths to either side
        // of the source.
        const float aside = model.size().width * static_cast<float>(getRandomNumFromRange(-spread, spread));
        // Hidden until its own delay is over; otherwise all coins would hang at the source from
        // the start.
        const NodeHandle coin = m_coins.addCopy(model).setScale(kCoinScale).hide();
        if (auto* picture = coin.as<engine::Sprite>()) picture->setFlippedY(getRandomNumFromRange(0, 1) == 1);
        coin.setPosition(source.position() + Point{aside, 0})
            .run(engine::sequence(engine::delay(kCoinGapSeconds * static_cast<float>(i)), engine::show(),
                                  engine::moveBy(kCoinFallSeconds, fall), engine::removeSelf()));
    }
    // Four coins give 4 * 0.15 + 0.3 = 0.9 seconds. The last of them starts at 0.45 and lands at
    // 0.75, so the result leaves one more gap after the landing.
    return kCoinGapSeconds * static_cast<float>(count) + kCoinFallSeconds;
}

// The award

void GWindowShootMain::setUserData(const sItemData& award) {
    // Stored first, since `finishAward` takes its copy from the stored record while the animation
    // is being built.
    TakesRecord::setUserData(award);
    const int kind = activities().getAwardType();
    // Kind 0 gets the coin shower and kinds up to 6 a banner. A higher kind shows nothing, so
    // `finishAward` does not run and the next shot waits until the 5 seconds are over.
    if (kind == kJackpotKind)
        showCoinShower();
    else if (kind <= kLastBannerKind)
        showBanner(kind);
}

void GWindowShootMain::showBanner(int kind) const {
    constexpr float kGrowSeconds = 0.3f;
    constexpr float kOvershoot = 1.2f;
    constexpr float kSettleSeconds = 0.1f;
    constexpr float kStaySeconds = 1;
    const SpriteHandle banner = sprite(kBanner).show().setScale(0);
    banner.setPicture(WindowManager::getImagePath() + "shoot/" + std::to_string(kind) + ".png");
    centreAcross(banner, kScreenWidth);
    // Grows from nothing to 1.2, settles at 1 and stays for a second, so the award is finished
    // after 0.3 + 0.1 + 1 = 1.4 seconds.
    banner.run(engine::sequence(engine::scaleTo(kGrowSeconds, kOvershoot), engine::scaleTo(kSettleSeconds, 1),
                                engine::delay(kStaySeconds), finishAward()));
}

void GWindowShootMain::showCoinShower() const {
    constexpr int kFewestCoins = 10;
    constexpr int kMostCoins = 13;
    // The turning never ends by itself, and `finishAward` stops only the panel's actions. Without
    // the stop here, each further shower would add another rotation and make the rays faster.
    node(kShowerRays).stopActions().run(engine::forever(engine::rotateBy(1, kRaysDegreesPerSecond)));
    const float seconds =
        dropCoins(node(kShowerSource), node(kShowerPot), getRandomNumFromRange(kFewestCoins, kMostCoins), 2);
    node(kShowerPanel).show().run(engine::sequence(engine::delay(seconds), finishAward()));
}

// Built as the last step of either animation; it acts on whichever node runs it. The award is
// copied when the action is made, so a newer record does not change the tip of this one.
engine::Action GWindowShootMain::finishAward() const {
    return engine::call([award = getUserData()](engine::Node& shown) {
        shown.stopAllActions();
        shown.setVisible(false);
        // Lifts the block on shooting ahead of its 5 seconds.
        activities().setLastShootTime(0);
        ShowTip(kReceived, award.count, localized(amountName(award.itemId)));
    });
}

// Talk

void GWindowShootMain::onBeforeFrame() {
    // Counts from the last call of `say`, whoever made it, so replies to taps and cries also hold
    // back the random talk for 3 seconds.
    if (engine::tickCount() - m_lastSpeechTick < kSilenceMs) return;
    const int index = getRandomNumFromRange(0, kTargets - 1);
    sayLine(index, getRandomNumFromRange(1, kLines));
}

void GWindowShootMain::sayLine(int index, int line) {
    const sShootCardUnit* card = activities().getCardIdByIndex(index);
    // Returns without renewing the speech time, so the next frame may pick another target at once.
    if (!card) return;
    const std::string* text = ShootTable::instance().getNpcAppointSayByCardId(card->cardId, line);
    // A line that the table does not have becomes an empty text, which hides the bubble.
    say(index, text ? std::string_view(*text) : std::string_view());
}

void GWindowShootMain::say(int index, std::string_view text) {
    const NodeHandle& picture = m_targets[index].picture;
    const bool inTopRow = index < kColumns;
    const bool inLastColumn = index % kColumns == kColumns - 1;
    // A point in the picture's own space: target 3, top row and last column, uses (0, 0), while
    // target 5 uses half the width and half the height.
    const Point mouth{inLastColumn ? 0 : picture.size().width / 2, inTopRow ? 0 : picture.size().height / 2};
    const NodeHandle bubble = node(kBubble);
    bubble.setVisible(!text.empty()).setPosition(placeFor(bubble, picture, mouth));
    label(kSpeech).setText(text);
    // Renewed for an empty text too, so silence lasts its full time before another target is
    // tried.
    m_lastSpeechTick = engine::tickCount();
}
