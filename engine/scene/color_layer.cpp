/*
 * Hands the draw list a rectangle from the layer's own origin, reading size, colour and opacity
 * anew at each draw.
 */
#include "engine/scene/color_layer.h"

#include "engine/render/draw_list.h"

namespace engine {

ColorLayer::ColorLayer(Color fill, uint8_t fillOpacity, Size size) {
    setColor(fill);
    setOpacity(fillOpacity);
    setContentSize(size);
}

void ColorLayer::draw(DrawList& list, const Transform& toWorld) {
    list.addColor({{}, contentSize()}, toWorld, {color(), opacity()});
}

}  // namespace engine
