/*
 * Builds the story's figures, an NPC by its table id or the hero by sex, each playing its idle
 * animation and owned by the caller. Both ways end in one helper, which loads the animation file
 * and applies the frame size and shadow of a fixed build. Only the NPC way can return null, when
 * the table has no usable row.
 */
#include "gamemain/logic/mission/story_figures.h"

#include "gamemain/data/format.h"
#include "gamemain/data/hero.h"
#include "gamemain/data/mission_tables.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/animation/animation_mgr.h"
#include "gamemain/ui/animation/character.h"

namespace {

static_assert(GameStage::getCurrDpiMode() == DPI_MODE_XHDPI, "the figures are measured for this density");

struct Build {
    std::string_view shadowPicture;
    engine::Size frameSize;
    engine::Point shadowOffset;
};

constexpr Build kNpcBuild{Npc::kNpcShadow, {720, 600}, {360, 80}};
constexpr Build kHeroBuild{Character::kCardShadow, {512, 512}, {290, 25}};
constexpr std::string_view kFallbackNpcFile = "npc01.ani.xml";
constexpr int kFemale = 1;

std::unique_ptr<Npc> makeFigure(std::string_view file, const Build& build, int z, float zoom) {
    // Loaded first, because the next line asks for the entity's name by this file.
    animationMgr().loadAnimateEntity(file);
    auto figure = std::make_unique<Npc>(animationMgr().getAnimateEntityName(file), z, build.shadowPicture);
    figure->setSpriteDefaultSize(build.frameSize);
    figure->setShadowOffset(build.shadowOffset);
    figure->setZoom(zoom);
    figure->doAnimation(Character::kIdle, true);
    return figure;
}

}  // namespace

std::unique_ptr<Npc> makeNpcFigure(int npcId, int z, float zoom) {
    const NpcData* npc = NpcTable::instance().get(npcId);
    // A row with id 0 counts as missing.
    if (!npc || npc->id == 0) {
        logError(".. no npc with id %d", npcId);
        return nullptr;
    }
    const std::string file = formatText("npc_%s.ani.xml", npc->animationName);
    // An NPC whose own file does not load still appears, with the fallback's looks. `file`
    // outlives the call that views it.
    return makeFigure(animationMgr().loadAnimateEntity(file) ? file : kFallbackNpcFile, kNpcBuild, z, zoom);
}

std::unique_ptr<Npc> makeHeroFigure(int z, float zoom) {
    return makeFigure(hero().getSex() == kFemale ? "herowoman.ani.xml" : "heroman.ani.xml", kHeroBuild, z,
                      zoom);
}
