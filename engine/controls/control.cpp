/*
 * Gives controls their common touch and anchor settings, and copies a control's opacity to all
 * nodes below it, replacing their own values instead of multiplying them.
 */
#include "engine/controls/control.h"

namespace engine {
namespace {

void setOpacityBelow(const Node& node, uint8_t opacity) {
    for (const NodePtr& child : node.children()) {
        child->setOpacity(opacity);
        setOpacityBelow(*child, opacity);
    }
}

}  // namespace

Control::Control() {
    Node::setContentSize({});
    setIgnoreAnchor(false);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void Control::setOpacity(uint8_t opacity) {
    Layer::setOpacity(opacity);
    setOpacityBelow(*this, opacity);
}

}  // namespace engine
