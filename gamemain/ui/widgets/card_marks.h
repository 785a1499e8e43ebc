#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// The tags of the pictures that card and item widgets keep as their children.
enum CardMarkTag {
    kQualityMarkTag = 10996,
    kLevelMarkTag = 10997,
    kStarFrameTag = 10998,
    kCornerMarkTag = 10999,  ///< the element of a card, the count of an item
};

/// Replaces the owner's child of this tag by a picture that is placed by its lower left corner. An empty
/// file name or a missing picture leaves none, and gives null.
engine::Sprite* replaceCardMark(engine::Node& owner, CardMarkTag tag, std::string_view file);
/// Replaces the frame behind the owner by the one for this many stars.
void createBackFrameChildNode(engine::Node& owner, int stars);

/// What a card shows beside its picture: element, star frame, level and quality.
/// `CardButton` and `CardSprite` both derive from it. Setting a value that is unchanged does nothing.
class CardMarks {
public:
    static constexpr int kNoQuality = -1;
    static constexpr int kBestQuality = 5;

    CardMarks(const CardMarks&) = delete;
    CardMarks& operator=(const CardMarks&) = delete;

    int getWuxingValue() const { return m_element; }
    /// The card's element; 0 for none.
    void setWuxingValue(int element);

    int getCardStar() const { return m_stars; }
    void setCardStar(int stars);

    /// A card's and an equipment's level are one value on different badges; 0 shows neither. The badge
    /// changes its kind only together with the level.
    int getCardLev() const { return m_level; }
    int getEquipLev() const { return m_level; }
    void setCardLev(int level) { setLevel(level, false); }
    void setEquipLev(int level) { setLevel(level, true); }

    int getCardQuality() const { return m_quality; }
    /// Held to `kBestQuality`; below 0 shows none.
    void setCardQuality(int quality);

    void copyMarksFrom(const CardMarks& other);

protected:
    explicit CardMarks(engine::Node& owner) : m_owner(owner) {}
    virtual ~CardMarks() = default;

    /// Fits the marks to the owner's size.
    void adjustEmbedChildNodePos();
    /// The factors at which all marks but the quality are drawn.
    virtual engine::Point markScale() const { return {1, 1}; }
    /// The mark with this tag, or null.
    engine::Sprite* mark(CardMarkTag tag) const;

private:
    void setLevel(int level, bool ofEquipment);
    void createWuxingChildNode();
    void createCardLevChildNode();
    void createCardQualityChildNode();

    engine::Node& m_owner;
    int m_element = 0;
    int m_stars = 0;
    int m_level = 0;
    bool m_isEquipLevel = false;
    int m_quality = kNoQuality;
};
