/*
 * Turns the XML of an animation file into animations in the engine's cache. For each `Animation`
 * element the loader makes a key from the entity's and the animation's names, and stores the delay
 * and the frames cut from pictures under it. The returned entity lists these keys, which its
 * holder needs to take the animations out of the cache again.
 */
#include "gamemain/ui/animation/animation_loader.h"

#include <algorithm>
#include <optional>

#include "engine/files/files.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/animation.h"
#include "gamemain/data/picture_tables.h"
#include "gamemain/data/resource_path.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/parse_number.h"
#include "gamemain/shared/xml.h"
#include "gamemain/ui/layout/layout_values.h"

namespace {

/// Nothing when the picture cannot be loaded.
std::optional<engine::SpriteFrame> readKeyFrame(const XmlElement& keyFrame) {
    const std::string file = keyFrame.attribute("SrcFile");
    const engine::TexturePtr texture = engine::textures().load(file);
    if (!texture) return std::nullopt;

    // The cut has the size of the whole picture and starts at `Pos`, so a `Pos` of 0,0 covers all
    // of it.
    auto frame =
        engine::SpriteFrame::cut(texture, {parseIntPair(keyFrame.attribute("Pos")), texture->size()});
    frame.offset = parseIntPair(keyFrame.attribute("Offset"));
    engine::Size untrimmed = parseIntSize(keyFrame.attribute("OrigSize"));
    // The tables are loaded at game entry, and the update screens run before that.
    if (PictureOffsetSet::exists() && PictureOffsetSet::instance().isHaveFileName(file)) {
        // Where the table knows the picture, its values replace the `Offset` and `OrigSize` of the
        // animation file.
        frame.offset = PictureOffsetSet::instance().getFileOffset(file);
        untrimmed = PictureOffsetSet::instance().getFileOrigSize(file);
    }
    // An empty size leaves the frame with the one that `cut` gave it.
    if (!untrimmed.empty()) frame.untrimmedSize = untrimmed;
    return frame;
}

float getDelayPerUnit(const XmlElement& element) {
    return std::max(parseFloat(element.child("DelayPerUnit").attribute("Value")), 0.0f);
}

int getFrameCount(const XmlElement& element) {
    return element.child("FrameCount").intAttribute("Value");
}

std::vector<engine::SpriteFrame> parserAnimationFramesNode(const XmlElement& element, int frameCount) {
    std::vector<engine::SpriteFrame> frames;
    for (const XmlElement& keyFrame : element.children("KeyFrame")) {
        if (frameCount <= 0) break;
        // Counted before the picture is loaded, so one that fails still uses up its place: with a
        // `FrameCount` of 3, five key frames and the second picture missing, the result is frames
        // one and three.
        --frameCount;
        if (auto frame = readKeyFrame(keyFrame)) frames.push_back(std::move(*frame));
    }
    return frames;
}

engine::Animation parserAnimationNode(const XmlElement& element) {
    return {.frames = parserAnimationFramesNode(element.child("Frames"), getFrameCount(element)),
            .secondsPerFrame = getDelayPerUnit(element),
            .restoresFrame = true};
}

}  // namespace

std::string animationFullName(std::string_view entityName, std::string_view animationName) {
    // "npc01" and "Action" give "npc01/Action". Storing and finding must both build the key here,
    // or lookups miss.
    return std::string(entityName).append("/").append(animationName);
}

AnimateEntity AnimationLoader::loadAnimationFromXmlFile(const std::string& path) {
    const std::string fullPath = resolvedPath(path);
    // A file that cannot be read becomes empty text, so it ends in the same branch as a broken
    // one. `fullPath` serves the log only.
    const XmlDocument document(engine::files().read(path).value_or(""));
    if (!document) {
        logWarn(".. AnimationLoader load animation:%s cannot open file...", fullPath);
        return {};
    }

    AnimateEntity entity{document.root().attribute("Name"), {}};
    for (const XmlElement& element : document.root().children("Animation")) {
        // The key is listed even if none of the animation's pictures loaded; the cache then holds
        // an animation without frames.
        entity.animationNames.push_back(animationFullName(entity.name, element.attribute("Name")));
        engine::animations().add(entity.animationNames.back(), parserAnimationNode(element));
    }
    logInfo(".. AnimationLoader load animation:%s complate! root: %08X...", fullPath, 0);
    return entity;
}
