/*
 * Lists the server's announcements as rows copied from one template, and closes on the OK button
 * without a tap sound.
 */
#include "gamemain/windows/account/system_message.h"

#include "gamemain/account/login_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/row_list.h"

namespace {

enum Tag { kOk = 500, kList = 1000, kRow = 10000 };
enum RowTag { kColumn = 100001, kTitle = 100002, kContent = 100003 };
constexpr float kGapsPerRow = 30;

void setSubData(const NodeHandle& row, const sSystemMsg& message) {
    logInfo("id = %d,Column = %s,title = %s", message.orderId, message.column, message.title);
    row.label(kColumn).setText(message.column);
    row.label(kTitle).setText(message.title);
    row.label(kContent).setText(message.content);
}

}  // namespace

TapSound GWindowSystemMessage_EventListener::btnButtonOKCallback() {
    window().close();
    return TapSound::None;
}

void GWindowSystemMessage::onLoad() {
    onTap(kOk, &Listener::btnButtonOKCallback);
    scrollView(kList).setVertical();
    // The row leaves the layout so that it is not shown itself, yet setSystemMessageList can still
    // copy and measure it.
    detachTemplate(kRow);
}

void GWindowSystemMessage::setSystemMessageList() {
    RowList list(scrollView(kList));
    // The last argument makes the gap follow the row's height: a row 90 high gives 90 / 30 = 3.
    list.addRows(node(kRow), logic<GameLogic_Login>().getSystemAnnouncementList(), setSubData,
                 node(kRow).size().height / kGapsPerRow);
    list.showTop();
    const engine::Point offset = scrollView(kList).offset();
    logTrace("-------offset(%f,%f)--------", offset.x, offset.y);
}
