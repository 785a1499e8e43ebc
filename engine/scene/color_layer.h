#pragma once

#include "engine/scene/layer.h"

namespace engine {

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    ColorLayer(Color fill, uint8_t fillOpacity, Size size);

protected:
    void draw(DrawList& list, const Transform& toWorld) override;
};

}  // namespace engine
