/*
 * Asks how many items of a stack to use and sends the request. The opening notes the stack's place
 * and id, and the count field keeps the number between 1 and what the stack holds. The stack is
 * looked up again at confirmation, since it may be gone by then.
 */
#include "gamemain/windows/bag/use_item.h"

#include "gamemain/logic/hero/hero_logic.h"
#include "gamemain/ui/tips.h"

namespace {

enum Tag { kCount = 30002, kPlus, kMinus, kLargest, kConfirm, kCancel };

constexpr TextId kUseAtLeastOne{401};
constexpr int kCountDigits = 2;

}  // namespace

// A count below 1 keeps the window open for another try. If the stack is gone, the window closes
// without sending anything.
void GWUseItemConfirm_EventListener::btnOKCallback() {
    const int count = window().m_count.value();
    if (count < 1) return ShowTip(kUseAtLeastOne);
    if (window().m_stack.find()) logic<GameLogic_Hero>().sendUseItem(window().m_stack.place.position, count);
    window().close();
}

GWindowUseItemConfirm::GWindowUseItemConfirm()
    : Screen({.name = "GWindowUseItemConfirm", .layout = "useitemconfirm.layout.xml", .modal = true}) {}

bool GWindowUseItemConfirm::open(int unifiedIndex, GameScene* scene) {
    const ItemObject* stack = hero().getItemByUnifiedIdx(unifiedIndex);
    if (!stack || stack->isEmpty()) return false;
    m_stack = {Hero::convert2ItemTypeIndex(unifiedIndex), stack->itemId};
    // Starts at 1, or at 0 for a stack whose count is 0.
    m_count.set(std::min(stack->count, 1));
    return Screen::open(unifiedIndex, scene);
}

// The keyboard belongs to the text field, so it is put away before the window goes.
bool GWindowUseItemConfirm::close() {
    textField(kCount).closeKeyboard();
    return Screen::close();
}

void GWindowUseItemConfirm::onLoad() {
    with<TouchTextFieldTTF>(kCount, [](TouchTextFieldTTF& field) { field.setNumberOnly(true); });
    m_count.attach(textField(kCount).setMaxLength(kCountDigits),
                   {.largest = [this] { return largestCount(); },
                    .fewer = button(kMinus),
                    .more = button(kPlus),
                    .most = button(kLargest),
                    .least = 1});
    onTap(kPlus, [this] { m_count.increase(); });
    onTap(kMinus, [this] { m_count.decrease(); });
    onTap(kLargest, [this] { m_count.setLargest(); });
    onTap(kConfirm, &Listener::btnOKCallback);
    onTap(kCancel, [this] { close(); });
}

// Without a stack, the number already entered serves as the limit, so it is left as it is.
int GWindowUseItemConfirm::largestCount() const {
    const ItemObject* stack = m_stack.find();
    return stack ? stack->count : m_count.value();
}
