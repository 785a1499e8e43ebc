/*
 * Keeps two texts for one field: the real text, which edits change, and a displayed one derived
 * from it. Typing enters through `insertText` or `deleteBackward`, which consult the hook and the
 * limits and pass a new real text to `accept`. From there `setText` rebuilds the display as stars,
 * broken lines or the visible end, and the hook hears of the change last. A tap opens or closes
 * the keyboard, and the cursor blinks from `openIME` until `onDetached`.
 */
#include "gamemain/ui/widgets/touch_text_field.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/platform/utf8.h"
#include "engine/scene/color_layer.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"

namespace {

constexpr float kCursorWidth = 2;
constexpr float kCursorFadeSeconds = 0.2f;
constexpr float kCursorRestSeconds = 0.5f;
constexpr char kPasswordStar = '*';

size_t countCharacters(std::string_view text) {
    return static_cast<size_t>(MiscUtils::utf8_calcCharCountPure(text));
}

// An empty text passes as digits.
bool isDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// How many characters of this font size a width holds: at least one, and no more than `most`.
size_t charactersIn(float width, float fontSize, size_t most) {
    // A width of 100 at font size 24 holds 4. The cap is applied before the cast, so a huge width
    // cannot overflow the conversion.
    const float count = fontSize > 0 ? std::min(width / fontSize, static_cast<float>(most)) : 0;
    return count >= 1 ? static_cast<size_t>(count) : 1;
}

}  // namespace

TouchTextFieldTTF::TouchTextFieldTTF(std::string_view hint, const engine::TextStyle& textStyle)
    : TextField(hint, textStyle) {
    initCursorSprite(textStyle.fontSize, kCursorWidth);
}

void TouchTextFieldTTF::initCursorSprite(float height, float width) {
    m_cursor =
        std::make_shared<engine::ColorLayer>(engine::kWhite, engine::kOpaque, engine::Size{width, height});
    m_cursor->setVisible(false);
    addInternalChild(m_cursor, 0);
}

void TouchTextFieldTTF::adjustCursorPos() {
    // An empty field still has its placeholder's width, so the cursor goes to the start instead of
    // behind it.
    m_cursor->setPosition({text().empty() ? 0 : contentSize().width, 0});
}

void TouchTextFieldTTF::setColor(engine::Color textColor) {
    TextField::setColor(textColor);
    m_cursor->setColor(textColor);
}

// The text

void TouchTextFieldTTF::setString(std::string_view displayText, std::string_view realText) {
    // Either argument may be a view of the other text.
    std::string real(realText);
    // The base class's `setText` is named outright, since this class's own would call back into
    // `setString` without end.
    TextField::setText(displayText);
    m_realText = std::move(real);
    adjustCursorPos();
}

void TouchTextFieldTTF::setText(std::string_view realText) {
    // The temporary string of stars lives until the call returns, so the view of it stays valid.
    setString(m_password ? std::string(realText.size(), kPasswordStar) : realText, realText);
    adjustDisplayText();
    // `setString` placed the cursor by the untrimmed text, whose width may just have changed.
    adjustCursorPos();
}

void TouchTextFieldTTF::insertText(std::string_view inserted) {
    if (m_check && m_check->onTextFieldTextInsertCheck(*this, inserted)) return;
    std::string changed = m_realText + std::string(inserted);
    // Everything from the first line break on is dropped: "ab" with "c\nd" inserted becomes "abc".
    // Without a break `find` gives `npos`, and the size stays as it is.
    changed.resize(std::min(changed.size(), changed.find('\n')));
    if (countCharacters(changed) > m_maxLength || (m_numberOnly && !isDigits(inserted))) return;
    accept(changed);
}

void TouchTextFieldTTF::deleteBackward() {
    if (m_realText.empty()) return;
    // The length of the text without its last character is the byte offset where that character
    // starts.
    const std::string deleted = m_realText.substr(engine::utf8::withoutLastCharacter(m_realText).size());
    if (m_check && m_check->onTextFieldTextDeleteBackwardCheck(*this, deleted)) return;
    // Worked out again after the hook, which gets the field itself and may have changed the text
    // that an earlier view pointed into.
    const std::string_view changed = engine::utf8::withoutLastCharacter(m_realText);
    // With a minimum of 3, a text of 3 characters stays, since 2 would be left.
    if (countCharacters(changed) >= m_minLength) accept(changed);
}

void TouchTextFieldTTF::accept(std::string_view realText) {
    setText(realText);
    if (m_check) m_check->updateCallback(*this);
}

void TouchTextFieldTTF::adjustDisplayText() {
    // A maximum width of zero or less means no limit.
    if (m_maxContentSize.width <= 0 || pictureSize().width <= m_maxContentSize.width) return;
    m_multiLine ? breakIntoLines() : dropHiddenStart();
}

void TouchTextFieldTTF::breakIntoLines() {
    // The cap exceeds the number of characters, so reaching it means no break at all. At 4 to a
    // line, "abcdefghi" becomes "abcd\nefgh\ni".
    const size_t lineLength = charactersIn(m_maxContentSize.width, style().fontSize, text().size() + 1);
    std::string lines;
    size_t count = 0;
    for (const char32_t code : engine::utf8::decode(text())) {
        engine::utf8::append(lines, code);
        if (++count % lineLength == 0) lines += '\n';
    }
    TextField::setText(lines);
}

void TouchTextFieldTTF::dropHiddenStart() {
    // An empty field measures as its placeholder, which may be too wide as well.
    while (!text().empty() && pictureSize().width > m_maxContentSize.width) {
        // The font size only estimates a character's width, so the text is measured again after
        // each cut. At least one character goes each time, which ends the loop.
        const float excess = pictureSize().width - m_maxContentSize.width;
        const size_t hidden = charactersIn(excess, style().fontSize, text().size());
        TextField::setText(text().substr(engine::utf8::cutToCharacters(text(), hidden).size()));
    }
}

// Touches and the keyboard

void TouchTextFieldTTF::onEnter() {
    startTouches(kTouchPriority, false);
}

void TouchTextFieldTTF::onExit() {
    TextField::onExit();
    stopTouches();
}

engine::Rect TouchTextFieldTTF::getTouchRect() const {
    if (m_maxContentSize.width == 0) return {{}, contentSize()};
    // A field placed by its anchor grows away from it, and its box stays where the anchor holds it.
    const engine::Point anchor = ignoresAnchor() ? engine::Point{} : this->anchor();
    const engine::Size text = contentSize();
    // With the anchor at 0.5, a text 60 wide in a box 100 wide puts the box's left edge at -20, so
    // both share one centre.
    return {{anchor.x * (text.width - m_maxContentSize.width),
             anchor.y * (text.height - m_maxContentSize.height)},
            m_maxContentSize};
}

bool TouchTextFieldTTF::isInTextField(const engine::Touch& touch) const {
    return getTouchRect().contains(toLocal(touch.location));
}

void TouchTextFieldTTF::onTouchEnded(const engine::Touch& touch) {
    // A hidden field ignores taps altogether, so it does not close the keyboard either.
    if (isVisible()) isInTextField(touch) ? openIME() : closeIME();
}

void TouchTextFieldTTF::openIME() {
    const engine::Action rest = engine::delay(kCursorRestSeconds);
    // A second tap on an open field would otherwise start another blinking loop beside the first.
    m_cursor->stopAllActions();
    m_cursor->run(engine::forever(engine::sequence(engine::fadeOut(kCursorFadeSeconds), rest,
                                                   engine::fadeIn(kCursorFadeSeconds), rest)));
    m_cursor->setVisible(true);
    attachToInputMethod();
    logConsole("TouchTextFieldTTF Id: %d openIME", tag());
}

void TouchTextFieldTTF::closeIME() {
    detachFromInputMethod();
}

void TouchTextFieldTTF::onDetached() {
    m_cursor->stopAllActions();
    m_cursor->setVisible(false);
}
