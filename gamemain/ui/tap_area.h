#pragma once

#include "gamemain/ui/node_handle.h"
#include "gamemain/ui/widgets/layer_event.h"

/// Adds an unseen touch layer, which is placed by its lower left corner.
inline NodeHandle addTapArea(const NodeRef& parent, engine::Size size) {
    auto area = std::make_shared<LayerEvent>();
    area->setContentSize(size);
    return parent.add(std::move(area));
}

/// The same with the place, size and tag of a template's node of any kind.
inline NodeHandle addTapAreaLike(const NodeRef& parent, const NodeRef& model) {
    if (!parent || !model) return {};
    NodeHandle area = addTapArea(parent, model.size()).setPosition(model.position()).setTag(model.tag());
    area.get()->setAnchor(model.get()->anchor());
    area.get()->setIgnoreAnchor(model.get()->ignoresAnchor());
    return area;
}

/// Puts such a layer in the place of a copied row's node, unless that is one already.
inline NodeHandle replaceByTapArea(const NodeRef& model) {
    if (model.as<LayerEvent>()) return model;
    NodeHandle area = addTapAreaLike(model.parent(), model);
    model.remove();
    return area;
}
