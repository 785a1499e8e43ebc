#pragma once

#include "gamemain/ui/node_handle.h"
#include "gamemain/ui/widgets/layer_event.h"

/// Adds an unseen touch layer, which is placed by its lower left corner.
inline NodeHandle addTapArea(const NodeRef& parent, engine::Size size) {
    auto area = std::make_shared<LayerEvent>();
    area->setContentSize(size);
    return parent.add(std::move(area));
}
