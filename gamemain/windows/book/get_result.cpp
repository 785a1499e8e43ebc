/*
 * Plays the scene in which a collected book appears: some pieces fall, four gather near the
 * middle, a burst follows, and then the title and the book's name come up. `onLoad` notes where
 * the layout has the pieces, and `fill` sets name and picture and starts the actions. Nodes are
 * stopped and reset before they run, so the scene can be played again from its start.
 */
#include "gamemain/windows/book/get_result.h"

#include "engine/actions/actions.h"
#include "engine/actions/animate.h"
#include "gamemain/data/item_table.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/animation/animation_mgr.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/windows/common/award_cell.h"

namespace {

enum Tag {
    kHalo = 1000,
    kTitle = 1003,
    kContinue = 1009,
    kBurst = 1030,
    kPicture = 10020,
    kName = 10021,
    kTapArea = 1009900,
};
constexpr int kFallingPieces[] = {1010, 1011, 1012, 1013, 1014};

struct GatheringPiece {
    int tag;
    /// Where it ends from the middle of the screen, in its own widths and heights.
    float x, y;
};
constexpr GatheringPiece kGatheringPieces[] = {
    {1020, -0.75f, -0.25f}, {1021, -0.75f, 0}, {1022, -0.25f, -0.25f}, {1023, -0.25f, 0}};

constexpr std::string_view kBurstFile = "miji_burst.ani.xml";
constexpr uint8_t kOpaque = 255;
constexpr float kFallInScreens = 1.5f;
constexpr float kFallSeconds = 1.5f;
constexpr float kGatherSeconds = 1;
constexpr float kRevealSeconds = 1.3f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

GWindowBookGetResult::GWindowBookGetResult()
    : Screen({.name = "GWindowBookGetResult", .layout = "mijiget.layout.xml", .modal = true}) {}

void GWindowBookGetResult::onLoad() {
    // Must be read before the first launch, since the actions move the nodes away from their
    // layout places.
    for (const int tag : kFallingPieces) m_piecePositions[tag] = node(tag).position();
    for (const GatheringPiece& piece : kGatheringPieces)
        m_piecePositions[piece.tag] = node(piece.tag).position();
    onTap(kContinue, [this] { close(); });
    onEvent(kTapArea, LAYER_EVENT_TOUCH_UP_INSIDE, [this] { close(); });
}

void GWindowBookGetResult::fill() {
    label(kName).setText(itemTable().getItemName(openArgument()));
    showItemIcon(node(kPicture), openArgument());
    startEffectAni();
}

// The actions start together and are timed by their delays: the burst waits 1 second, until the
// pieces have met, and the halo, title, button and name follow at 1.3 seconds.
void GWindowBookGetResult::startEffectAni() const {
    using namespace engine;
    const Size screen = GameStage::getCurrStandardScreenSize();
    // On a screen 640 high a piece travels 960 down.
    for (const int tag : kFallingPieces)
        launchPiece(tag, moveBy(kFallSeconds, {0, -kFallInScreens * screen.height}));
    for (const GatheringPiece& piece : kGatheringPieces) {
        const Size size = node(piece.tag).size();
        // For a piece of 200 by 100 on a screen of 960 by 640, offsets of -0.75 and -0.25 give 480
        // - 150 = 330 and 320 - 25 = 295.
        launchPiece(piece.tag, moveTo(kGatherSeconds, {screen.width / 2 + piece.x * size.width,
                                                       screen.height / 2 + piece.y * size.height}));
    }

    const Action burst = animate(animationMgr().findAnimation(kBurstFile));
    node(kBurst).stopActions().show().run(sequence(delay(kGatherSeconds), burst, hide()));
    for (const int tag : {kHalo, kContinue, kTitle})
        node(tag).stopActions().setOpacity(0).run(sequence(delay(kRevealSeconds), fadeIn(kFadeSeconds)));
    node(kName).parent().stopActions().hide().run(sequence(delay(kRevealSeconds), show()));
}

void GWindowBookGetResult::launchPiece(int tag, const engine::Action& move) const {
    const NodeHandle piece = node(tag).stopActions().setPosition(m_piecePositions.at(tag));
    // The last run left the piece faded out, so its opacity has to be restored before it moves.
    piece.setOpacity(kOpaque).run(engine::sequence(move, engine::fadeOut(kFadeSeconds)));
}
