#pragma once

#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

/// What takes text from the player. Lengths are in characters; settings act at the next change of the text.
class GameEditBox {
public:
    virtual ~GameEditBox() = default;

    virtual bool getIsPasswordMode() const = 0;
    virtual void setPasswordModeEnable(bool enable) = 0;
    virtual unsigned getMaxLimitLength() const = 0;
    virtual void setMaxLimitLength(unsigned length) = 0;
    virtual unsigned getMinLimitLength() const = 0;
    virtual void setMinLimitLength(unsigned length) = 0;

    /// Takes both texts as they are, whatever the limits and the mode.
    virtual void setString(std::string_view displayText, std::string_view realText) = 0;
    /// What was entered, whatever is shown for it.
    virtual std::string getRealText() const = 0;

    /// The area in which the text shows; a width of 0 is unbounded.
    virtual engine::Size getMaxContentSize() const = 0;
    virtual void setMaxContentSize(engine::Size size) = 0;
};

/// A text's length by display width: 1.2 for each ASCII character and 2 for any other, rounded up.
int _utf8_calcCharCount_float(std::string_view text);
