/*
 * Puts a text field inside a button: the button supplies background, touches and layout, and the
 * field holds the text and receives typing. A completed tap attaches the field to the input
 * method. The input flag and the length limit live in the field, which applies them as text is
 * typed or shown.
 */
#include "engine/controls/edit_box.h"

#include <algorithm>
#include <utility>

#include "engine/controls/text_field.h"
#include "engine/platform/utf8.h"

namespace engine {
namespace {

constexpr Size kMargins{10, 12};

}  // namespace

class EditBox::Field : public TextField {
public:
    void insertText(std::string_view typed) override {
        if (typed == "\n") return TextField::insertText(typed);
        std::string added(typed);
        if (flag == InputFlag::AllCapitals) {
            // Changes ASCII letters alone; the bytes of longer UTF-8 characters lie outside this
            // range.
            for (char& c : added) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        const std::string whole = text() + added;
        // The limit is applied to the whole text: with a limit of 5, typing "def" after "abc"
        // leaves "abcde". Text set from code does not pass through here.
        setText(maxLength > 0 ? utf8::cutToCharacters(whole, maxLength) : whole);
    }

    InputFlag flag = InputFlag::Plain;
    size_t maxLength = 0;

protected:
    std::string shownFor(const std::string& text) const override {
        // One star for each character, not for each byte.
        return flag == InputFlag::Password ? std::string(utf8::countCharacters(text), '*') : text;
    }
};

EditBox::EditBox(Size size, std::shared_ptr<NineSlice> background)
    : Button(std::move(background)), m_field(std::make_shared<Field>()) {
    m_field->setCutBlankRows(false);
    m_field->setVerticalAlignment(VerticalAlignment::Center);
    addInternalChild(m_field, 0);
    setZoomOnTouch(false);
    // Starts the first layout that includes the field, so the field must exist by now. Layouts
    // during the base constructor ran `Button::needsLayout` alone.
    setPreferredSize(size);
    addListener(CONTROL_EVENT_TOUCH_UP_INSIDE, [this](Node&) { m_field->attachToInputMethod(); });
}

const std::string& EditBox::text() const {
    return m_field->text();
}

void EditBox::setText(std::string_view text) {
    m_field->setText(text);
}

void EditBox::setPlaceholder(std::string_view placeholder) {
    m_field->setPlaceholder(placeholder);
}

EditBox::InputFlag EditBox::inputFlag() const {
    return m_field->flag;
}

void EditBox::setInputFlag(InputFlag flag) {
    m_field->flag = flag;
    setText(text());
}

size_t EditBox::maxLength() const {
    return m_field->maxLength;
}

void EditBox::setMaxLength(size_t characters) {
    m_field->maxLength = characters;
}

void EditBox::needsLayout() {
    Button::needsLayout();
    const Size size = contentSize();
    // The text size follows the height: a box 40 high gets a font size of 28, and one of 12 or
    // less gets 0.
    m_field->setFontSize(std::max(size.height - kMargins.height, 0.0f));
    m_field->setBox({std::max(size.width - kMargins.width, 0.0f), size.height});
    m_field->setPosition(size.center());
}

}  // namespace engine
