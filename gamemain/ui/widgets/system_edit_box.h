#pragma once

#include "engine/controls/edit_box.h"
#include "gamemain/ui/widgets/game_edit_box.h"

/// The engine's edit box as a `GameEditBox`. It has no minimum length and no separate display text.
class SystemEditBox : public engine::EditBox, public GameEditBox {
public:
    /// The box is one font size wide for each byte of `widthSample`.
    SystemEditBox(std::string_view placeholder, std::string_view widthSample, float fontSize);

    bool getIsPasswordMode() const override { return inputFlag() == InputFlag::Password; }
    void setPasswordModeEnable(bool enable) override {
        setInputFlag(enable ? InputFlag::Password : InputFlag::AllCapitals);
    }
    unsigned getMaxLimitLength() const override { return static_cast<unsigned>(maxLength()); }
    void setMaxLimitLength(unsigned length) override { setMaxLength(length); }
    unsigned getMinLimitLength() const override { return 0; }
    void setMinLimitLength(unsigned) override {}
    void setString(std::string_view, std::string_view realText) override { setText(realText); }
    std::string getRealText() const override { return text(); }
    engine::Size getMaxContentSize() const override { return {}; }
    void setMaxContentSize(engine::Size size) override { setPreferredSize(size); }
};
