/*
 * Draws an item button with a count badge in its lower right corner and a star frame behind it.
 * The badge is a child of the button and the number a child of the badge; both are looked up by
 * tag when needed, and skipped when they are missing.
 */
#include "gamemain/ui/widgets/number_image_button.h"

#include <utility>

#include "engine/scene/sprite.h"
#include "gamemain/ui/widgets/card_marks.h"

namespace {
constexpr std::string_view kBadgeFile = "image/xhdpi/inv/iconshuliang.png";
constexpr int kNumberLabelTag = 100;
constexpr int kNumberLabelZ = 1;
constexpr float kNumberFontSize = 24;
constexpr float kNumberLift = 2;
}  // namespace

NumberImageButton::NumberImageButton(std::shared_ptr<engine::NineSlice> picture)
    : Button(std::move(picture)) {
    createNumberChildNode();
}

void NumberImageButton::createNumberChildNode() {
    engine::Sprite* badge = replaceCardMark(*this, kCornerMarkTag, kBadgeFile);
    if (!badge) return;
    const auto label = std::make_shared<engine::Label>(
        "", engine::TextStyle{.fontSize = kNumberFontSize,
                              .box = badge->contentSize(),
                              .horizontal = engine::HorizontalAlignment::Center,
                              .vertical = engine::VerticalAlignment::Center});
    label->setIgnoreAnchor(true);
    label->setPositionY(kNumberLift);
    badge->addChild(label, kNumberLabelZ, kNumberLabelTag);
    adjustNumberChildNodePos();
    // Applies the stored number to the new label; the initial 0 hides the badge.
    setNumberValue(m_number);
}

void NumberImageButton::setNumberValue(int value, bool force) {
    // Stored before the lookup, so that the getters answer even when there is no badge.
    m_number = value;
    m_forced = force;
    Node* badge = childByTag(kCornerMarkTag);
    if (!badge) return;
    // A value of 3 shows "3", 0 hides the badge, and a forced 0 shows "0".
    const bool shown = value > 0 || force;
    badge->setVisible(shown);
    if (auto* label = dynamic_cast<engine::Label*>(badge->childByTag(kNumberLabelTag))) {
        label->setText(shown ? std::to_string(value) : "");
    }
}

void NumberImageButton::setItemStar(int stars) {
    // The exchange stores the new count and returns the old one, so the frame is replaced only on
    // a change.
    if (std::exchange(m_stars, stars) != stars) createBackFrameChildNode(*this, stars);
}

void NumberImageButton::needsLayout() {
    Button::needsLayout();
    adjustNumberChildNodePos();
}

void NumberImageButton::adjustNumberChildNodePos() {
    if (Node* badge = childByTag(kCornerMarkTag)) {
        // The badge is placed by its lower left corner: 30 wide on a button of 100, it goes to x =
        // 70.
        badge->setPosition({contentSize().width - badge->contentSize().width, 0});
    }
}
