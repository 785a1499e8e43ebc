/*
 * Loads animation files on first request and records them in `m_files`, while the animations
 * themselves sit in the engine's cache. The record holds the cache keys and the time of last use,
 * which every request for a loaded file renews. Record and cache have to be emptied together,
 * since a file on record is not read again.
 */
#include "gamemain/ui/animation/animation_mgr.h"

#include "engine/platform/clock.h"
#include "engine/scene/animation.h"
#include "gamemain/stage/game_stage.h"

namespace {

constexpr uint32_t kKeepUnusedMs = 30'000;

constexpr std::string_view animationFolder(eDpiMode mode) {
    switch (mode) {
    case DPI_MODE_MDPI: return "animation/mdpi/";
    case DPI_MODE_HDPI: return "animation/hdpi/";
    case DPI_MODE_XHDPI: return "animation/xhdpi/";
    default: return "animation/ldpi/";
    }
}

}  // namespace

AnimationMgr::~AnimationMgr() {
    // This reaches into the engine's cache, which therefore has to outlive the manager.
    releaseAnimateEntityAll();
}

engine::AnimationPtr AnimationMgr::findAnimation(std::string_view file, std::string_view name) {
    // Has to come first: the entity's name, half of the cache key, is known only once the file is
    // on record.
    if (!loadAnimateEntity(file)) return nullptr;
    return engine::animations().find(animationFullName(getAnimateEntityName(file), name));
}

bool AnimationMgr::loadAnimateEntity(std::string_view file, bool permanent) {
    if (isAnimateEntityLoaded(file)) return true;
    AnimateEntity entity = AnimationLoader::loadAnimationFromXmlFile(getAnimateEntityFullPath(file));
    // A failed file is not recorded, so the next request tries it again.
    if (entity.animationNames.empty()) return false;
    // `permanent` is settled by the call that loads the file; later calls return above without
    // changing it.
    m_files.emplace(file, AnimationData{std::move(entity), permanent, engine::tickCount()});
    return true;
}

bool AnimationMgr::isAnimateEntityLoaded(std::string_view file) {
    const auto found = m_files.find(file);
    if (found == m_files.end()) return false;
    found->second.lastUse = engine::tickCount();
    return true;
}

std::string AnimationMgr::getAnimateEntityName(std::string_view file) const {
    const auto found = m_files.find(file);
    return found == m_files.end() ? std::string() : found->second.entity.name;
}

std::string AnimationMgr::getAnimateEntityFullPath(std::string_view file) {
    return std::string(animationFolder(GameStage::getCurrDpiMode())).append(file);
}

void AnimationMgr::releaseAnimateEntityTemporary() {
    const uint32_t now = engine::tickCount();
    std::erase_if(m_files, [now](const auto& file) {
        const AnimationData& data = file.second;
        // The unsigned difference survives a wrap of the tick count: last used at 4294967000 and
        // now at 29000 gives 29296 ms, so the file stays.
        if (data.permanent || now - data.lastUse < kKeepUnusedMs) return false;
        for (const std::string& name : data.entity.animationNames) engine::animations().remove(name);
        return true;
    });
}

void AnimationMgr::releaseAnimateEntityAll() {
    engine::animations().clear();
    m_files.clear();
}
