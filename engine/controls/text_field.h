#pragma once

#include <string>
#include <string_view>

#include "engine/input/input_method.h"
#include "engine/text/label.h"

namespace engine {

/// A label that can be typed into, and shows a placeholder while it is empty. It takes no touches itself.
/// A field with rules of its own overrides `insertText` and `deleteBackward`.
class TextField : public Label, public TextReceiver {
public:
    explicit TextField(std::string_view placeholder = {}, TextStyle style = {});

    /// What was typed or set; never the placeholder.
    const std::string& text() const override { return m_input; }
    void setText(std::string_view text) override;
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(std::string_view placeholder);

    /// Takes the input method and opens the keyboard. Leaving the scene detaches.
    void attachToInputMethod();
    void detachFromInputMethod();
    bool isAttached() const;

    /// Appends the text; the return key detaches instead.
    void insertText(std::string_view text) override;
    void deleteBackward() override;

protected:
    void onExit() override;
    /// Draws a placeholder fainter than text.
    void draw(DrawList& list, const Transform& toWorld) override;
    /// What stands on the screen for a text that is not empty.
    virtual std::string shownFor(const std::string& text) const { return text; }

private:
    std::string m_input;
    std::string m_placeholder;
};

}  // namespace engine
