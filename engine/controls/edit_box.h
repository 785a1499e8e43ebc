#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/controls/button.h"

namespace engine {

/// A button that holds one line of text, and opens the keyboard for it when it is tapped.
class EditBox : public Button {
public:
    enum class InputFlag { Password = 0, AllCapitals = 4, Plain };

    EditBox(Size size, std::shared_ptr<NineSlice> background);

    const std::string& text() const;
    void setText(std::string_view text);
    void setPlaceholder(std::string_view placeholder);

    InputFlag inputFlag() const;
    void setInputFlag(InputFlag flag);
    /// The most characters that can be typed; 0 for no limit.
    size_t maxLength() const;
    void setMaxLength(size_t characters);

protected:
    void needsLayout() override;

private:
    class Field;

    std::shared_ptr<Field> m_field;
};

}  // namespace engine
