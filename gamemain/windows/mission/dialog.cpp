/*
 * Plays a chain of story lines over a stage of up to six figures. `setUserData` writes a line into
 * the labels of its position; opening without a position then places the figures and queues the
 * lines that follow. Each tap takes the next line from the queue and opens the window again with a
 * position, which leaves the stage standing. After the last line, or on a skip, `end` informs the
 * mission logic, and `onBeforeFrame` closes the window a little later. `m_endedAt` marks that last
 * stretch, in which taps are ignored.
 */
#include "gamemain/windows/mission/dialog.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/platform/clock.h"
#include "engine/text/label.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/l10n.h"
#include "gamemain/data/mission_tables.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/logic/mission/story_figures.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag { kTapArea = 10, kSkip = 100, kFlash = 1010 };
// Positions count from 1, so the panels have the tags 101 to 106 and keep clear of `kSkip`.
// Position 2 has its text at 10201 and its name at 10202.
constexpr int panelTag(int position) {
    return 100 + position;
}
constexpr int textTag(int position) {
    return 10001 + 100 * position;
}
constexpr int nameTag(int position) {
    return 10002 + 100 * position;
}
constexpr TextId kIndentUnit{24};

/// Where a position lies, in shares of the screen.
struct Spot {
    float x;
    float y;
    int z;
};
// Indexed by position - 1. A smaller y goes with a larger z.
constexpr std::array<Spot, GWindowMissionDialog::kPositions> kSpots{{{0.4f, 0.2f, 100},
                                                                     {0.6f, 0.66f, 0},
                                                                     {0.25f, 0.3f, 80},
                                                                     {0.72f, 0.52f, 50},
                                                                     {0.52f, 0.3f, 80},
                                                                     {0.44f, 0.52f, 60}}};

constexpr int kHeroId = 0;
constexpr float kNpcZoom = 0.5f;
constexpr float kHeroZoom = 0.6f;
constexpr float kHeroLift = 1.0f / 22;
constexpr uint32_t kLit = 0xFFFFFF;
constexpr uint32_t kDimmed = 0x505050;
constexpr float kFlashSeconds = 0.3f;
constexpr uint32_t kCloseAfterMs = 300;

// A record with id 0 counts as missing too, so such a `nextId` ends a chain.
const DialogUnit* findLine(int id) {
    const DialogUnit* line = DialogTable::instance().getDialog(id);
    return line && line->id != 0 ? line : nullptr;
}

int positionOf(const DialogUnit& line) {
    // Keeps position - 1 a valid index for the spots and figures: 0 becomes 1, and 9 becomes 6.
    return std::clamp(line.position, 1, GWindowMissionDialog::kPositions);
}

/// It ends before a line that is missing, or that has come up already.
std::vector<const DialogUnit*> chainFrom(int id) {
    std::vector<const DialogUnit*> chain;
    std::set<int> seen;
    // `insert` reports false for an id already seen, so the links 3, 5, 3 give two lines instead
    // of an endless loop.
    for (auto* line = findLine(id); line && seen.insert(line->id).second; line = findLine(line->nextId))
        chain.push_back(line);
    return chain;
}

/// What moves a label's text past the name that is written over it.
std::string indentPast(const std::string& name, const LabelHandle& text) {
    const auto* plain = text.as<engine::Label>();
    const auto widthOf = [plain](std::string_view words) {
        return MiscUtils::calcStringRenderSize(words, plain->style().fontName, plain->style().fontSize).width;
    };
    const std::string unit = localized(kIndentUnit);
    // `widthOf` uses `plain` unchecked, so the test for null has to stand first. The width test
    // also keeps the division below from dividing by zero.
    if (!plain || unit.empty() || widthOf(unit) <= 0) return {};

    std::string indent = unit;
    // Whole units that fit into the name, on top of the first: a name 50 wide and a unit of 12
    // give 4 + 1 units, or 60, which clears the name.
    for (auto more = static_cast<int>(widthOf(name) / widthOf(unit)); more > 0; --more) indent += unit;
    return indent;
}

std::unique_ptr<Npc> placeFigure(int npcId, int position) {
    // Positions that no line of the chain uses arrive here as -1.
    if (npcId < 0) return nullptr;
    constexpr engine::Size kScreen = GameStage::getCurrStandardScreenSize();
    const Spot& spot = kSpots[position - 1];
    const bool isHero = npcId == kHeroId;
    auto figure = isHero ? makeHeroFigure(spot.z, kHeroZoom) : makeNpcFigure(npcId, spot.z, kNpcZoom);
    if (!figure) return nullptr;
    // Figures at positions 1, 3 and 5 are mirrored, but the hero never is.
    figure->setFlipX(!isHero && position % 2 == 1);
    figure->setPosition(kScreen.width * spot.x, kScreen.height * (spot.y + (isHero ? kHeroLift : 0)));
    return figure;
}

}  // namespace

TapSound GWMissionDialog_EventListener::nextCallback() {
    GWindowMissionDialog& dialog = window();
    // The window stays open for a moment after the end; a tap then must not end the dialog a
    // second time.
    if (!dialog.isPlaying()) return TapSound::None;
    if (dialog.m_comingLines.empty()) {
        dialog.end();
    } else {
        // The id is passed by reference into the queue, so it is popped only after the call. The
        // call also sets `m_position`, which the next opening needs.
        dialog.setUserData(dialog.m_comingLines.front());
        dialog.m_comingLines.pop_front();
        windows().openWindow(PWN_MISSION_DIALOG, dialog.m_position);
    }
    return TapSound::Click;
}

void GWMissionDialog_EventListener::skipCallback() {
    if (window().isPlaying()) window().end();
}

void GWindowMissionDialog::onLoad() {
    onEvent(kTapArea, LAYER_EVENT_TOUCH_DOWN, &Listener::nextCallback);
    onTap(kSkip, &Listener::skipCallback);
}

void GWindowMissionDialog::setUserData(const int32_t& lineId) {
    const DialogUnit* line = findLine(lineId);
    if (!line) return logError(".. GWindowMissionDialog dialog is null :%d", lineId);
    TakesRecord::setUserData(lineId);
    m_position = positionOf(*line);

    // The table holds a placeholder for the player, which gives way to the hero's own name.
    const bool isHero = line->speaker == DialogUnit::kPlayerName;
    const std::string name = (isHero ? hero().getRoleName() : line->speaker) + ":";
    const LabelHandle text = label(textTag(m_position));
    // The indent is measured with the name as shown, colon included, in the font of the text
    // label.
    label(nameTag(m_position)).setText(name);
    text.setText(indentPast(name, text) + line->text);
}

bool GWindowMissionDialog::open(GameScene* scene) {
    windows().closeAllFullScreenWindow();
    windows().closeWindow(PWN_DRAG_CHAT_LAYER);
    windows().openWindow(PWN_MAIN_BACK, BACKDROP_UNCHANGED);
    flash();
    // A dialog that starts soon after another has ended would otherwise be closed by the old time
    // stamp.
    m_endedAt.reset();
    // Reads the line id from the record, so `setUserData` has to come before this opening.
    createNpcs();
    node(kTapArea).show();
    return open(m_position, scene);
}

bool GWindowMissionDialog::open(int /*position*/, GameScene* scene) {
    return Screen::open(scene);
}

void GWindowMissionDialog::createNpcs() {
    m_figures = {};
    m_comingLines.clear();
    std::array<int, kPositions> npcIds;
    npcIds.fill(-1);
    for (const DialogUnit* line : chainFrom(getUserData())) {
        // Later lines overwrite earlier ones: if two lines share position 2 with figures 7 and 9,
        // figure 9 stands there from the start.
        npcIds[positionOf(*line) - 1] = line->npcId;
        // The first line is on screen already, so only those after it are queued.
        if (line->id != getUserData()) m_comingLines.push_back(line->id);
    }
    for (int position = 1; position <= kPositions; ++position)
        m_figures[position - 1] = placeFigure(npcIds[position - 1], position);
}

void GWindowMissionDialog::fill() {
    for (int position = 1; position <= kPositions; ++position) {
        const bool speaks = position == m_position;
        node(panelTag(position)).setVisible(speaks);
        // A position may have no figure, if no line uses it or none could be made.
        if (const auto& figure = m_figures[position - 1]) figure->setColor(speaks ? kLit : kDimmed);
    }
    // During a guide step the player cannot skip the dialog.
    node(kSkip).setVisible(!logic<GameLogic_Guide>().isOnGuideStep());
}

void GWindowMissionDialog::flash() const {
    // Stops a fade that is still running before the opacity is reset, so that each flash starts
    // from full.
    node(kFlash).stopActions().setOpacity(engine::kOpaque).run(engine::fadeOut(kFlashSeconds));
}

void GWindowMissionDialog::end() {
    // Set before the mission logic is told, so the dialog no longer counts as playing during that
    // call.
    m_endedAt = engine::tickCount();
    m_figures = {};
    flash();
    logic<GameLogic_Mission>().onMissionDialogEnd();
}

void GWindowMissionDialog::onBeforeFrame() {
    // The wait of 300 ms matches the length of the flash, which can thus play out.
    if (m_endedAt && engine::tickCount() - *m_endedAt > kCloseAfterMs) close();
}

bool GWindowMissionDialog::close() {
    // Needed here as well, since the window may be closed without `end` having run.
    m_figures = {};
    m_endedAt.reset();
    node(kTapArea).hide();
    windows().openWindow(PWN_DRAG_CHAT_LAYER);
    return Screen::close();
}
