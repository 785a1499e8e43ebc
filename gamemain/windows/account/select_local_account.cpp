/*
 * Lists the accounts remembered on this device and marks the selected one. A tap only changes the
 * mark; OK makes the choice the recent account and passes it to the sign-in form, while closing
 * goes back to that form without storing anything.
 */
#include "gamemain/windows/account/select_local_account.h"

#include <optional>

#include "gamemain/account/account_records.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/window_manager.h"

namespace {
enum Tag { kClose = 1000, kOk = 1001, kList = 1002, kRow = 10021 };
enum RowTag { kName = 100210, kMarker = 100211, kTapArea = 100212 };
}  // namespace

void GWSelectLocalAccount_EventListener::accountItemCallback(const std::string& name) {
    window().m_selected = name;
    window().update();
}

void GWSelectLocalAccount_EventListener::btnOKCallback() {
    // The selection must be used before `close`, which clears it. If it is empty, the recent
    // account stays as it is.
    if (!window().m_selected.empty()) {
        nativeData().switchRencentLocalAccount(window().m_selected);
        nativeData().flush();
    }
    auto& accounts = logic<GameLogic_Register>();
    accounts.useRecentAccount();
    window().close();
    windows().openWindowWith<PWN_CHANGE_ACCOUNT>({accounts.getAccount(), accounts.getAccountPass()});
    windows().updateWindow(PWN_LOGIN);
}

void GWSelectLocalAccount_EventListener::btnCloseCallback() {
    window().close();
    windows().openWindow(PWN_CHANGE_ACCOUNT);
}

void GWindowSelectLocalAccount::onLoad() {
    onTap(kOk, &Listener::btnOKCallback);
    onTap(kClose, &Listener::btnCloseCallback);
    scrollView(kList).setVertical();
    detachTemplate(kRow);
}

void GWindowSelectLocalAccount::fill() {
    if (m_selected.empty()) m_selected = nativeData().getRecentAccountName();
    resetScrollView();
}

void GWindowSelectLocalAccount::resetScrollView() {
    RowList list(scrollView(kList));
    std::optional<float> selectedAt;
    // Counts down, so the account with the highest index is added first: three accounts give rows
    // 2, 1, 0.
    for (int index = nativeData().getLocalAccountCount() - 1; index >= 0; --index) {
        const std::string name = nativeData().getLocalAccountNameByIdx(index);
        const bool selected = !name.empty() && name == m_selected;
        // Taken before the row is added, so it is the height of the rows ahead: the third row of
        // 80 units starts at 160.
        if (selected) selectedAt = list.height();

        const NodeHandle row = list.addRow(node(kRow));
        row.label(kName).setText(name);
        row.node(kMarker).setVisible(selected);
        onClick(row.layer(kTapArea).setSwallowsTouches(false), &Listener::accountItemCallback, name);
    }
    // A list that was already scrolled keeps its place when a tap rebuilds it. Otherwise it moves
    // to the selected row, at -160 in the case above.
    if (list.previousOffset() < 0) {
        list.showAt(list.previousOffset());
    } else {
        list.showAt(-selectedAt.value_or(list.height()));
    }
}

bool GWindowSelectLocalAccount::close() {
    m_selected.clear();
    return GameWindow::close();
}
