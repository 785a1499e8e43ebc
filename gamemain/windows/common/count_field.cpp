/*
 * Keeps a typed or stepped count within its rules and the step buttons in line with it. Typed text
 * is checked on insertion or, for number-only fields, after the change, and too large a number is
 * replaced by the largest.
 */
#include "gamemain/windows/common/count_field.h"

#include <algorithm>

#include "gamemain/shared/logger.h"
#include "gamemain/shared/parse_number.h"
#include "gamemain/ui/tips.h"

namespace {

constexpr TextId kDigitsOnly{154};

bool isDigit(char sign) {
    return sign >= '0' && sign <= '9';
}

}  // namespace

void CountField::attach(const TextFieldHandle& field, Rules rules) {
    m_field = field;
    m_rules = std::move(rules);
    // The field calls back through this pointer, so the object must stay in place while the field
    // uses it.
    if (auto* input = field.as<TouchTextFieldTTF>()) input->setTextCheckDelegate(this);
}

int CountField::value() const {
    return parseInt(m_field.text());
}

void CountField::set(int count) {
    m_field.setText(std::to_string(count));
    showSteps();
    if (m_rules.onChange) m_rules.onChange();
}

// A count already at or below the least ends at the least.
void CountField::decrease() {
    set(value() > m_rules.least ? value() - 1 : m_rules.least);
}

void CountField::showSteps() const {
    if (!m_rules.largest) return;
    const int count = value();
    const int largest = m_rules.largest();
    m_rules.fewer.setEnabled(count > m_rules.least);
    m_rules.more.setEnabled(count < largest);
    // Also enabled above the largest, where it can bring the count down.
    m_rules.most.setEnabled(count != largest);
}

bool CountField::increase() {
    const int largest = m_rules.largest();
    // A count of 7 with a largest of 5 is set to 5, and the result is false.
    const bool hasRoom = value() < largest;
    set(hasRoom ? value() + 1 : largest);
    return hasRoom;
}

bool CountField::onTextFieldTextInsertCheck(TouchTextFieldTTF& field, std::string_view inserted) {
    // Such a field first applies its own limits; the bound follows in `updateCallback`.
    if (field.getNumberOnly()) return false;

    logInfo("-----ShopBuyTip::onTextFieldTextCheck(text = %s,%s,%d)----", field.getRealText(), inserted,
            inserted.size());
    if (std::ranges::all_of(inserted, isDigit)) return cutDown(field.getRealText().append(inserted));
    ShowTip(kDigitsOnly);
    return true;
}

void CountField::updateCallback(TouchTextFieldTTF& field) {
    logInfo("-----%s----", field.getRealText());
    if (cutDown(field.getRealText())) return;
    showSteps();
    if (m_rules.onChange) m_rules.onChange();
}

bool CountField::cutDown(std::string_view typed) {
    // The 64-bit parse lets 3000000000, too big for a 32-bit int, still compare as too large.
    if (parseInt64(typed) <= m_rules.largest()) return false;
    setLargest();
    if (m_rules.onTypedTooMuch) m_rules.onTypedTooMuch();
    return true;
}
