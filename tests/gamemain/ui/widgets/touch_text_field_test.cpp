/*
 * Types into a focused text field through the engine's input, and compares the text it stores with
 * the text it displays. The fixture focuses the field with a tap, so each test can type at once,
 * and every insertion or deletion then runs through the field's limits, its hook and its fitting
 * to the width.
 */
#include "gamemain/ui/widgets/touch_text_field.h"

#include <gmock/gmock.h>

#include "tests/support/stage.h"

namespace {

class TextEntry : public testing::Test {
protected:
    // With the anchor ignored the field covers 100 to 200 across and 100 to 140 up, so this tap
    // lands inside it and the later one at x = 210 misses.
    TextEntry() {
        field->setIgnoreAnchor(true);
        field->setPosition({100, 100});
        field->setMaxContentSize({100, 40});
        stage.tap({190, 130});
    }

    void type(std::string_view text) { stage.engine().insertText(text); }
    void erase() { stage.engine().deleteBackward(); }
    /// The real text and the displayed one.
    std::string texts() const { return field->getRealText() + "|" + field->text(); }

    support::Stage stage;
    std::shared_ptr<TouchTextFieldTTF> field =
        stage.add<TouchTextFieldTTF>("A placeholder wider than the field", engine::TextStyle{.fontSize = 30});
};

TEST_F(TextEntry, APlainFieldShowsTheEndOfItsText) {
    type("天");
    type("下第一剑\n客");
    // The insertion is cut at the line break, so the last character is not stored. Three
    // characters fit into the width of 100, and the front of the text is what gives way.
    EXPECT_EQ(texts(), "天下第一剑|第一剑");
    EXPECT_TRUE(stage.host().keyboardOpen);
    erase();
    EXPECT_EQ(texts(), "天下第一|下第一");
    // Four characters are left, so the fifth deletion meets an empty text and must do nothing.
    for (int key = 0; key < 5; ++key) erase();
    EXPECT_EQ(texts(), "|");

    stage.tap({210, 130});
    EXPECT_FALSE(stage.host().keyboardOpen);
    type("a");
    EXPECT_EQ(texts(), "|");
}

TEST_F(TextEntry, APasswordLosesWholeCharacters) {
    field->setPasswordModeEnable(true);
    field->setMaxContentSize({});
    type("a");
    type("密码");
    // There is a star for each byte: 1 + 2 * 3 = 7. Deleting takes all three bytes of the last
    // character, which leaves 4.
    EXPECT_EQ(texts(), "a密码|*******");
    erase();
    EXPECT_EQ(texts(), "a密|****");
}

TEST_F(TextEntry, AMultiLineFieldStoresNoLineBreaks) {
    field->setMultiLineEnable(true);
    type("天");
    type("下第一剑客");
    type("\n");
    EXPECT_EQ(texts(), "天下第一剑客|天下第\n一剑客\n");
    erase();
    EXPECT_EQ(texts(), "天下第一剑|天下第\n一剑");
}

TEST_F(TextEntry, FittingEndsWhenNothingFits) {
    // Not even one character fits into a width of 1, so the display ends up empty while the real
    // text is kept.
    field->setMaxContentSize({1, 40});
    type("剑客");
    EXPECT_EQ(texts(), "剑客|");
    erase();
    EXPECT_EQ(field->getRealText(), "剑");
    field->setFontSize(0);
    field->setMultiLineEnable(true);
    type("法");
    EXPECT_EQ(field->getRealText(), "剑法");
}

TEST_F(TextEntry, LimitsAndTheHookRefuseAChangeAsAWhole) {
    struct NoSevens : TouchTextFieldCheckDelete {
        bool onTextFieldTextInsertCheck(TouchTextFieldTTF&, std::string_view text) override {
            // Returning true refuses the insertion.
            return text == "7";
        }
        void updateCallback(TouchTextFieldTTF& changed) override { seen.push_back(changed.getRealText()); }
        std::vector<std::string> seen;
    } hook;
    field->setTextCheckDelegate(&hook);
    field->setMaxLimitLength(3);
    field->setMinLimitLength(2);

    // Deleting would leave 1 character, under the minimum of 2. Two more would make 4, over the
    // maximum of 3, and neither is taken. The hook refuses "7" and the number rule "x". "8" makes
    // 3, and the last deletion goes back to 2, so only three changes are reported.
    type("江湖");
    erase();
    type("儿女");
    type("7");
    field->setNumberOnly(true);
    type("x");
    type("8");
    erase();
    EXPECT_THAT(hook.seen, testing::ElementsAre("江湖", "江湖8", "江湖"));
}

TEST(DisplayWidth, RoundsUp) {
    // The sum is rounded, not each character: five letters at 2 each would give 10, not 6.
    const std::pair<const char*, int> cases[] = {{"", 0}, {"a", 2}, {"abcde", 6}, {"剑", 2}, {"剑abc", 6}};
    for (const auto& [text, width] : cases) EXPECT_EQ(_utf8_calcCharCount_float(text), width) << text;
}

}  // namespace
