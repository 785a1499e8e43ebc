#pragma once

#include <functional>

#include "gamemain/ui/node_handle.h"
#include "gamemain/ui/widgets/touch_text_field.h"

/// A count that the player types or steps, and that stays within a bound. Anything but digits is refused with
/// a tip, or silently by a field that is set to digits only. Make it a member of the screen:
///
///     m_count.attach(textField(kCount), {.largest = [this] { return stock(); },
///                                        .onChange = [this] { showPrice(); },
///                                        .more = button(kPlus)});
///     onTap(kPlus, [this] { m_count.increase(); });
class CountField : private TouchTextFieldCheckDelete {
public:
    struct Rules {
        std::function<int()> largest;
        /// Hears every change, also those of the methods below.
        std::function<void()> onChange = {};
        /// Hears that a typed count was too large and has become the largest.
        std::function<void()> onTypedTooMuch = {};
        /// The buttons that step the count, which the screen binds: each is disabled while its step would
        /// change nothing, so that no tap on it goes unanswered.
        ButtonHandle fewer = {};
        ButtonHandle more = {};
        ButtonHandle most = {};
        /// The fewest that a step down leaves.
        int least = 0;
    };

    /// Call it after each load of the layout.
    void attach(const TextFieldHandle& field, Rules rules);

    /// 0 for an empty field.
    int value() const;
    /// Takes any count, whatever the bound.
    void set(int count);
    void decrease();
    /// False when one more would be too many; the count is the largest then.
    bool increase();
    void setLargest() { set(m_rules.largest()); }
    /// Enables the step buttons as the count and the bound now allow; the methods above call it. Call it as a
    /// screen fills, where the count was set before `attach`.
    void showSteps() const;

private:
    bool onTextFieldTextInsertCheck(TouchTextFieldTTF& field, std::string_view inserted) override;
    void updateCallback(TouchTextFieldTTF& field) override;
    /// True when the typed count was too large and has been replaced.
    bool cutDown(std::string_view typed);

    TextFieldHandle m_field;
    Rules m_rules;
};
