/*
 * Swaps a layout's node for a widget made in code, copying its geometry first, then its parent and
 * tag.
 */
#include "gamemain/ui/placeholder.h"

void placeLike(engine::Node& widget, const NodeRef& placeholder) {
    const engine::Node* model = placeholder.get();
    if (!model) return;
    widget.setContentSize(model->contentSize());
    widget.setPosition(model->position());
    widget.setScale(model->scaleX(), model->scaleY());
    widget.setAnchor(model->anchor());
    widget.setIgnoreAnchor(model->ignoresAnchor());
}

NodeHandle replaceNode(const NodeRef& placeholder, engine::NodePtr widget) {
    placeLike(*widget, placeholder);
    NodeHandle added = placeholder.parent().add(std::move(widget)).setTag(placeholder.tag());
    // Removed last, since its parent and tag are still read above.
    placeholder.remove();
    return added;
}
