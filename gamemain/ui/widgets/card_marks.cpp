/*
 * Draws the element, star, level and quality marks of a card as child sprites of its owner. A
 * setter stores its value and, only if that is new, replaces the one sprite and then lays out all
 * the marks. Sprites are looked up by tag each time, so no pointer to one is kept that could
 * outlive it. Places and sizes follow from the owner's size and `markScale`, so the layout must
 * run again when these change.
 */
#include "gamemain/ui/widgets/card_marks.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/printf.h>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace {

constexpr int kBehindZ = -10;
constexpr int kInFrontZ = 10;
constexpr int kLastElementPicture = 3;
constexpr int kLevelLabelTag = 1;
constexpr float kLevelFontSize = 24;
/// The share of the badge's height by which its text is lowered.
constexpr float kLevelTextDrop = 0.1f;
/// The shares of its size by which the quality mark sticks out of the upper left corner.
constexpr engine::Point kQualityOverhang{0.1f, 0.2f};

std::string starFrameFile(int stars) {
    constexpr int kMiddleFrameStars = 4;
    if (stars < 1) return {};
    // 1 to 3 stars share frame 1, 4 stars have frame 2, and 5 or more have frame 3.
    const int frame = stars < kMiddleFrameStars ? 1 : stars == kMiddleFrameStars ? 2 : 3;
    return fmt::sprintf("image/icon/card/iconback%d.png", frame);
}

/// Stores the value and tells whether it is a new one.
bool change(int& stored, int value) {
    return std::exchange(stored, value) != value;
}

}  // namespace

// The old mark goes before the new picture is loaded, so a file that gives no sprite leaves the
// owner without this mark and returns null. The returned pointer is not an owning one: the sprite
// lives on as the owner's child.
engine::Sprite* replaceCardMark(engine::Node& owner, CardMarkTag tag, std::string_view file) {
    owner.removeChildByTag(tag);
    const auto picture = engine::Sprite::fromFile(file);
    if (!picture) return nullptr;
    picture->setIgnoreAnchor(true);
    picture->setInternal(true);
    owner.addChild(picture, tag == kStarFrameTag ? kBehindZ : kInFrontZ, tag);
    return picture.get();
}

void createBackFrameChildNode(engine::Node& owner, int stars) {
    replaceCardMark(owner, kStarFrameTag, starFrameFile(stars));
}

void CardMarks::setWuxingValue(int element) {
    if (!change(m_element, element)) return;
    createWuxingChildNode();
    adjustEmbedChildNodePos();
}

void CardMarks::setCardStar(int stars) {
    if (!change(m_stars, stars)) return;
    createBackFrameChildNode(m_owner, m_stars);
    adjustEmbedChildNodePos();
}

void CardMarks::setLevel(int level, bool ofEquipment) {
    m_isEquipLevel = ofEquipment;
    if (!change(m_level, level)) return;
    createCardLevChildNode();
    adjustEmbedChildNodePos();
}

void CardMarks::setCardQuality(int quality) {
    // Capped before it is compared, so two values above the best count as the same and rebuild
    // nothing.
    if (!change(m_quality, std::min(quality, kBestQuality))) return;
    createCardQualityChildNode();
    adjustEmbedChildNodePos();
}

void CardMarks::createWuxingChildNode() {
    // Elements above 3 share picture 3; element 2 loads "shuxing02.png", and 0 or less names no
    // picture.
    const int picture = std::min(m_element, kLastElementPicture);
    replaceCardMark(m_owner, kCornerMarkTag,
                    picture > 0 ? fmt::sprintf("image/common/shuxing%02d.png", picture) : "");
}

void CardMarks::createCardLevChildNode() {
    const char* file = m_isEquipLevel ? "image/common/equiplvback.png" : "image/common/cardlvback.png";
    engine::Sprite* badge = replaceCardMark(m_owner, kLevelMarkTag, m_level != 0 ? file : "");
    if (!badge) return;

    // The text box is as large as the badge, which puts the text in its lower right corner.
    const auto label = std::make_shared<engine::Label>(
        fmt::sprintf("Lv%d", m_level), engine::TextStyle{.fontSize = kLevelFontSize,
                                                         .box = badge->contentSize(),
                                                         .horizontal = engine::HorizontalAlignment::Right,
                                                         .vertical = engine::VerticalAlignment::Bottom});
    label->setAnchor(engine::kAnchorBottomLeft);
    // A badge 30 high lowers its text by 3.
    label->setPositionY(-badge->contentSize().height * kLevelTextDrop);
    // As the badge's child, the label goes away with it when the level changes.
    badge->addChild(label, kInFrontZ, kLevelLabelTag);
}

void CardMarks::createCardQualityChildNode() {
    replaceCardMark(m_owner, kQualityMarkTag,
                    m_quality >= 0 ? fmt::sprintf("image/common/q_%d.png", m_quality) : "");
}

void CardMarks::adjustEmbedChildNodePos() {
    const engine::Size whole = m_owner.contentSize();
    const engine::Point scale = markScale();
    for (const CardMarkTag tag : {kCornerMarkTag, kLevelMarkTag, kStarFrameTag}) {
        engine::Sprite* picture = mark(tag);
        if (!picture) continue;
        // Scaled from the texture's size, not from the present one, so that repeated layouts do
        // not add up.
        const engine::Size natural = picture->textureRect().size;
        picture->stretchTo({natural.width * scale.x, natural.height * scale.y});
        // Set after the stretch, as it needs the new width: a mark 30 wide on an owner 100 wide
        // starts at x 70. The star frame keeps its x.
        if (tag != kStarFrameTag) picture->setPositionX(whole.width - picture->contentSize().width);
        if (engine::Node* label = picture->childByTag(kLevelLabelTag)) label->setScale(scale.x, scale.y);
    }
    // Not stretched here, unlike the others. On an owner 100 high, a mark of 20 by 20 lands at x
    // -2 and y 84, so its top edge is at 104, 4 above the owner's.
    if (engine::Sprite* quality = mark(kQualityMarkTag)) {
        const engine::Size size = quality->contentSize();
        quality->setPosition({-size.width * kQualityOverhang.x,
                              whole.height - size.height + size.height * kQualityOverhang.y});
    }
}

// Null if the child is not a sprite; the layout then skips that mark.
engine::Sprite* CardMarks::mark(CardMarkTag tag) const {
    return dynamic_cast<engine::Sprite*>(m_owner.childByTag(tag));
}

// Goes through the setters, so only marks that differ are rebuilt, on this object's own owner.
void CardMarks::copyMarksFrom(const CardMarks& other) {
    setWuxingValue(other.m_element);
    setCardStar(other.m_stars);
    setLevel(other.m_level, other.m_isEquipLevel);
    setCardQuality(other.m_quality);
}
