#pragma once

#include "engine/controls/text_field.h"
#include "engine/input/touch.h"
#include "gamemain/ui/widgets/game_edit_box.h"

class TouchTextFieldTTF;

/// Lets a screen veto or follow what the player types into a field.
class TouchTextFieldCheckDelete {
public:
    virtual ~TouchTextFieldCheckDelete() = default;

    /// True blocks the insertion. The return key arrives as "\n".
    virtual bool onTextFieldTextInsertCheck(TouchTextFieldTTF&, std::string_view /*inserted*/) {
        return false;
    }
    /// True blocks the deletion.
    virtual bool onTextFieldTextDeleteBackwardCheck(TouchTextFieldTTF&, std::string_view /*deleted*/) {
        return false;
    }
    /// After each insertion or deletion that was accepted.
    virtual void updateCallback(TouchTextFieldTTF& field) = 0;
};

/// A text field that opens the keyboard when it is tapped, and closes it at a tap anywhere else. It swallows
/// no touch. `text()` is what it displays: stars, the end of a long line, or the text with line breaks.
class TouchTextFieldTTF : public engine::TextField, public engine::TouchHandler, public GameEditBox {
public:
    static constexpr int kTouchPriority = 0;
    static constexpr unsigned kDefaultMaxLength = 30;

    explicit TouchTextFieldTTF(std::string_view hint = {}, const engine::TextStyle& textStyle = {});

    /// Sets the real text and displays it as if it had been typed; the limits and the hook are not asked.
    void setText(std::string_view realText) override;
    void setString(std::string_view displayText, std::string_view realText) override;
    std::string getRealText() const override { return m_realText; }
    std::optional<int> ownTouchPriority() const override { return kTouchPriority; }

    bool getIsPasswordMode() const override { return m_password; }
    void setPasswordModeEnable(bool enable) override { m_password = enable; }
    bool getNumberOnly() const { return m_numberOnly; }
    void setNumberOnly(bool digitsOnly) { m_numberOnly = digitsOnly; }
    bool getMultiLineEnable() const { return m_multiLine; }
    void setMultiLineEnable(bool enable) { m_multiLine = enable; }
    /// An insertion that would exceed it is refused as a whole.
    unsigned getMaxLimitLength() const override { return m_maxLength; }
    void setMaxLimitLength(unsigned length) override { m_maxLength = length; }
    unsigned getMinLimitLength() const override { return m_minLength; }
    void setMinLimitLength(unsigned length) override { m_minLength = length; }
    engine::Size getMaxContentSize() const override { return m_maxContentSize; }
    void setMaxContentSize(engine::Size size) override { m_maxContentSize = size; }

    TouchTextFieldCheckDelete* getTextCheckDelegate() const { return m_check; }
    /// The hook must outlive the field's time in the scene.
    void setTextCheckDelegate(TouchTextFieldCheckDelete* check) { m_check = check; }

    void openIME();
    void closeIME();
    /// In the field's own space.
    engine::Rect getTouchRect() const;
    bool isInTextField(const engine::Touch& touch) const;

    void setColor(engine::Color textColor) override;
    void insertText(std::string_view inserted) override;
    void deleteBackward() override;
    void onAttached() override { adjustCursorPos(); }
    void onDetached() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void initCursorSprite(float height, float width);
    void adjustCursorPos();
    void accept(std::string_view realText);
    void adjustDisplayText();
    void breakIntoLines();
    void dropHiddenStart();

    engine::NodePtr m_cursor;
    std::string m_realText;
    bool m_password = false;
    bool m_numberOnly = false;
    bool m_multiLine = false;
    unsigned m_maxLength = kDefaultMaxLength;
    unsigned m_minLength = 0;
    engine::Size m_maxContentSize;
    TouchTextFieldCheckDelete* m_check = nullptr;
};
