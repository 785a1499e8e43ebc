/*
 * Copies a node tree by asking each node for its kind with dynamic casts and building a fresh node
 * of that kind. copyNode recurses over the children. For a single node, copyNodeAlone first has
 * nodeLike build the right kind through the copyOf overloads, then has copyPlacementAndLook lay
 * the shared geometry and look over the result. Where a node could pass several tests, their order
 * decides, and a kind that no test knows becomes the plain node, layer, sprite or label it is
 * based on. Nothing is kept between calls, and the original is only read.
 */
#include "gamemain/ui/node_copy.h"

#include "engine/scene/color_layer.h"
#include "engine/scene/progress_bar.h"
#include "engine/text/bitmap_label.h"
#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/ui/widgets/card_sprite.h"
#include "gamemain/ui/widgets/drag_layer.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/widgets/number_image_button.h"
#include "gamemain/ui/widgets/rich_label.h"
#include "gamemain/ui/widgets/scroll_label.h"
#include "gamemain/ui/widgets/touch_text_field.h"

namespace {

using engine::Node;
using engine::NodePtr;
using std::make_shared;

template <class T>
const T* as(const Node& node) {
    return dynamic_cast<const T*>(&node);
}

// Each `copyOf` makes a node of the original's kind, with what that kind adds to a plain node.

std::shared_ptr<engine::NineSlice> copyOf(const engine::NineSlice& original) {
    auto copy = make_shared<engine::NineSlice>(original.texture());
    copy->setBorders(original.borders());
    copy->setStretchWhole(original.stretchesWhole());
    // A button's backgrounds come through this function alone, without copyPlacementAndLook, so
    // the colour has to travel here.
    copy->setColor(original.color());
    return copy;
}

NodePtr copyOf(const engine::ProgressBar& original) {
    auto copy = make_shared<engine::ProgressBar>();
    if (const auto& source = original.sprite()) {
        // The inner sprite goes through the full copyNode, so its placement and its own children
        // come along. The unchecked downcast relies on nodeLike asking for Sprite first and
        // answering with a sprite of some kind.
        copy->setSprite(std::static_pointer_cast<engine::Sprite>(copyNode(*source)));
    }
    copy->setPercentage(original.percentage());
    return copy;
}

NodePtr copyOf(const engine::BitmapLabel& original) {
    auto copy = make_shared<engine::BitmapLabel>(original.text(), original.fontFile());
    copy->setAlignment(original.alignment());
    return copy;
}

NodePtr copyOf(const engine::Sprite& original) {
    if (const auto* rich = as<RichLabelTTF>(original))
        return make_shared<RichLabelTTF>(rich->text(), rich->style());
    if (const auto* card = as<CardSprite>(original)) {
        auto copy = make_shared<CardSprite>(card->spriteFrame());
        copy->copyMarksFrom(*card);
        // Only the gray program is carried over, and by way of the render mode, as in
        // SpriteHandle::setGray. With any other program the copy's render mode is left alone.
        if (card->program() == engine::ShaderProgram::Gray) copy->setRenderMode(CardSprite::RENDER_MODE_GRAY);
        return copy;
    }
    auto copy = make_shared<engine::Sprite>(original.spriteFrame());
    copy->setProgram(original.program());
    return copy;
}

NodePtr copyOf(const TouchTextFieldTTF& original) {
    auto copy = make_shared<TouchTextFieldTTF>(original.placeholder(), original.style());
    copy->setPasswordModeEnable(original.getIsPasswordMode());
    copy->setNumberOnly(original.getNumberOnly());
    copy->setMultiLineEnable(original.getMultiLineEnable());
    copy->setMaxLimitLength(original.getMaxLimitLength());
    copy->setMinLimitLength(original.getMinLimitLength());
    copy->setMaxContentSize(original.getMaxContentSize());
    // Hands over the shown text and the entered one together, so the copy of a password field has
    // both.
    copy->setString(original.text(), original.getRealText());
    return copy;
}

NodePtr copyOf(const engine::Label& original) {
    // The narrower kinds are asked for first: a text field that got past these tests would come
    // out as a plain label.
    if (const auto* field = as<TouchTextFieldTTF>(original)) return copyOf(*field);
    if (const auto* field = as<engine::TextField>(original)) {
        auto copy = make_shared<engine::TextField>(field->placeholder(), field->style());
        copy->setText(field->text());
        return copy;
    }
    auto copy = make_shared<engine::Label>(original.text(), original.style());
    if (!original.cutsBlankRows()) copy->setCutBlankRows(false);
    return copy;
}

// Makes only the button's class and what that class adds. The caller fills in titles, backgrounds
// and flags, the same way for all three classes.
std::shared_ptr<engine::Button> blankButtonLike(const engine::Button& original) {
    if (const auto* card = as<CardButton>(original)) {
        auto copy = make_shared<CardButton>();
        copy->copyMarksFrom(*card);
        return copy;
    }
    if (const auto* item = as<NumberImageButton>(original)) {
        auto copy = make_shared<NumberImageButton>();
        copy->setNumberValue(item->getNumberValue(), item->isNumberForced());
        copy->setItemStar(item->getItemStar());
        return copy;
    }
    return make_shared<engine::Button>();
}

std::shared_ptr<engine::Layer> copyOf(const engine::Button& original) {
    using enum engine::ButtonState;
    auto copy = blankButtonLike(original);
    copy->setTitleStyle(original.titleStyle());
    // Normal has to come first, because the comparisons below rely on the copy already having its
    // normal title and colour. If Normal and Highlighted both show "Buy", the copy answers "Buy"
    // for Highlighted once Normal is set, so nothing is stored for Highlighted and a later change
    // of the normal title reaches both.
    for (const auto state : {Normal, Highlighted, Disabled}) {
        if (const auto& background = original.background(state))
            copy->setBackground(copyOf(*background), state);
        // A state that shows the normal title must go on following it.
        if (original.title(state) != copy->title(state)) copy->setTitle(original.title(state), state);
        if (original.titleColor(state) != copy->titleColor(state)) {
            copy->setTitleColor(original.titleColor(state), state);
        }
    }
    copy->setPreferredSize(original.preferredSize());
    copy->setZoomOnTouch(original.zoomsOnTouch());
    copy->setEnabled(original.isEnabled());
    return copy;
}

// Returns the base type so that both arms of the conditional in the next overload agree. View
// size, direction and offset are left to that overload.
std::shared_ptr<engine::ScrollView> copyOf(const ScrollLabel& original) {
    auto copy = make_shared<ScrollLabel>();
    copy->setWidgetSize(original.getWidgetSize());
    copy->setFontName(original.label().style().fontName);
    copy->setFontSize(original.label().style().fontSize);
    copy->setHorizontalAlignment(original.getHorizontalAlignment());
    copy->setString(original.text());
    return copy;
}

std::shared_ptr<engine::Layer> copyOf(const engine::ScrollView& original) {
    const auto* label = as<ScrollLabel>(original);
    auto copy = label ? copyOf(*label) : make_shared<engine::ScrollView>();
    copy->setViewSize(original.viewSize());
    copy->setDirection(original.direction());
    // The size of the content arrives only later, with copyPlacementAndLook, so the offset goes
    // straight into the container's position instead of through setOffset.
    copy->container().setPosition(original.offset());
    copy->setBounces(original.bounces());
    return copy;
}

// Picks the class; the touch settings that all layers share follow in copyOf below. A LayerEvent
// or DragLayer starts out fresh, so listeners have to be bound again on the copy.
std::shared_ptr<engine::Layer> layerLike(const engine::Layer& original) {
    if (as<LayerEvent>(original)) return make_shared<LayerEvent>();
    if (const auto* button = as<engine::Button>(original)) return copyOf(*button);
    if (const auto* view = as<engine::ScrollView>(original)) return copyOf(*view);
    if (as<DragLayer>(original)) return make_shared<DragLayer>();
    if (as<engine::ColorLayer>(original)) {
        return make_shared<engine::ColorLayer>(original.color(), original.opacity(), original.contentSize());
    }
    return make_shared<engine::Layer>();
}

NodePtr copyOf(const engine::Layer& original) {
    const auto copy = layerLike(original);
    copy->setTouchPriority(original.touchPriority());
    copy->setSwallowsTouches(original.swallowsTouches());
    copy->setTouchEnabled(original.isTouchEnabled());
    return copy;
}

// Overloads are chosen by static type, so a node must be cast to its kind before copyOf is called.
// A new kind derived from one of these needs its test ahead of its base's, here or inside that
// base's copyOf.
NodePtr nodeLike(const Node& original) {
    if (const auto* sprite = as<engine::Sprite>(original)) return copyOf(*sprite);
    if (const auto* label = as<engine::Label>(original)) return copyOf(*label);
    if (const auto* layer = as<engine::Layer>(original)) return copyOf(*layer);
    if (const auto* label = as<engine::BitmapLabel>(original)) return copyOf(*label);
    if (const auto* bar = as<engine::ProgressBar>(original)) return copyOf(*bar);
    if (const auto* picture = as<engine::NineSlice>(original)) return copyOf(*picture);
    return make_shared<Node>();
}

// Runs after the kind's own setup, so the values set here have the last word. Visibility is not
// among them: copyNode sets it, for children only.
void copyPlacementAndLook(const Node& original, Node& copy) {
    copy.setContentSize(original.contentSize());
    copy.setPosition(original.position());
    copy.setAnchor(original.anchor());
    copy.setIgnoreAnchor(original.ignoresAnchor());
    copy.setScale(original.scaleX(), original.scaleY());
    copy.setRotation(original.rotation());
    copy.setZOrder(original.zOrder());
    copy.setTag(original.tag());
    copy.setColor(original.color());
    copy.setOpacity(original.opacity());
    if (const auto* flips = as<engine::Flippable>(original)) {
        // This cast is unchecked. It holds only while nodeLike answers every flippable original
        // with a flippable copy, so a new flippable kind needs a branch there.
        auto& picture = static_cast<engine::Flippable&>(copy);
        picture.setFlippedX(flips->isFlippedX());
        picture.setFlippedY(flips->isFlippedY());
    }
}

}  // namespace

NodePtr copyNodeAlone(const Node& original) {
    NodePtr copy = nodeLike(original);
    copyPlacementAndLook(original, *copy);
    return copy;
}

NodePtr copyNode(const Node& original) {
    NodePtr copy = copyNodeAlone(original);
    const auto* view = as<engine::ScrollView>(original);
    // A scroll view's content hangs under its container, so the children are read from there,
    // while the copies are given to the new view itself.
    for (const NodePtr& child : view ? view->container().children() : original.children()) {
        if (child->isInternal()) continue;
        const NodePtr childCopy = copyNode(*child);
        // Takes the child's own flag, not the one that counts ancestors. With a shown label in a
        // hidden panel, the label's copy stays shown, and showing the copied panel later reveals
        // it.
        childCopy->setVisible(child->isSelfVisible());
        copy->addChild(childCopy);
    }
    return copy;
}
