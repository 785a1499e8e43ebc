#pragma once

#include <string_view>

#include "engine/controls/slider.h"

/// A slider that can be set without an event, so that it can follow a scroll view as its indicator.
class ControlSliderScroll : public engine::Slider {
public:
    using Slider::Slider;
    ControlSliderScroll(std::string_view trackFile, std::string_view progressFile, std::string_view thumbFile)
        : Slider(engine::Sprite::fromFile(trackFile), engine::Sprite::fromFile(progressFile),
                 engine::Sprite::fromFile(thumbFile)) {}

    using Slider::setValue;
    void setValue(float newValue, bool notify) { notify ? setValue(newValue) : setValueSilently(newValue); }
};
