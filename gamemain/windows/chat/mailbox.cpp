/*
 * Lists the server's notices under four tabs and carries out what each one offers: taking an
 * attachment, answering a message, or going to the screen it is about. The filter is a bit mask
 * that open() stores and fill() compares with the tabs of each notice. Every row's button carries
 * the index of its notice in the full list, and the tap handlers look the notice up again by it.
 * Opening a notice marks it as read both here and on the server.
 */
#include "gamemain/windows/chat/mailbox.h"

#include <algorithm>
#include <array>

#include "engine/scene/sprite.h"
#include "gamemain/logic/chat/chat_target.h"
#include "gamemain/logic/chat/contact_logic.h"
#include "gamemain/logic/combat/combat_logic.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag {
    kFirstTab = 2000,
    kList = 10020,
    kFirstMarker = 20002,
    kRow = 100200,
    kTitle = 1002001,
    kOpen = 1002002,
    kReply = 1002003,
    kAvenge = 1002004,
    kTake = 1002005,
    kTaken = 1002006,
    kAttachment = 1002007,
};

// Tab n has the tag 2000 + n and its marker 20002 + 10 * n, so the last marker is 20032.
constexpr int kTabs = 4;
constexpr int kMarkerStep = 10;
constexpr int kTitleZ = 10;
constexpr float kBottomMargin = GameStage::getCurrStandardScreenSize().height / 20;

enum SubType { kMessageLeft = 6, kAboutMap = 25, kFragmentRobbed = 26 };
constexpr std::array kAboutPlayer{1, 2, 3, 4, 5, 10, 11, 12, 16, 19, 20, 21, 22};
constexpr std::array kAboutOwnState{17, 18, 23};

// Goes to the screen that the kind of notice is about. A kind in none of these groups opens
// nothing, and the notice is merely read.
void openScreenOf(const SysNotifyMsg& notice) {
    if (std::ranges::count(kAboutPlayer, notice.subType) > 0) {
        logic<GameLogic_Social>().openPlayerDetailWindow(notice.playerUid);
    } else if (std::ranges::count(kAboutOwnState, notice.subType) > 0) {
        windows().openWindow(PWN_HERO_STATE);
    } else if (notice.subType == kMessageLeft) {
        windows().openWindow(PWN_CHAT, CHAT_TAB_PRIVATE);
    } else if (notice.subType == kAboutMap) {
        windows().openWindow(PWN_COMBAT_MAP);
    } else if (notice.subType == kFragmentRobbed) {
        windows().openWindow(PWN_BOOK_COMPOSE);
        // Without a value there is nothing to fight over, so the player only gets to the screen
        // for composing. Otherwise the fight against the robber starts on top of it.
        if (notice.value == 0) return;
        logic<GameLogic_Combat>().runCombatVSTable(notice.playerUid, static_cast<uint64_t>(notice.value),
                                                   COMBAT_TYPE_BOOK_ROB);
    }
}

// Picks the one button a row shows. The kind comes before the attachment, so a message left by a
// player offers a reply even if something is attached.
Tag buttonOf(const SysNotifyMsg& notice) {
    if (notice.subType == kMessageLeft) return kReply;
    if (notice.subType == kFragmentRobbed) return kAvenge;
    if (notice.hasAttachment) return notice.attachmentTaken ? kTaken : kTake;
    return kOpen;
}

}  // namespace

void GWNotifyMsg_EventListener::btnSkipCallback(int tab) {
    // Opens this same window again with the bit of the tab: tab 2 gives a filter of 4.
    windows().openWindow(PWN_NOTIFY_MSG, 1 << tab);
}

void GWNotifyMsg_EventListener::btnCheckOpenCallback(unsigned index) {
    const SysNotifyMsg* notice = contact().getSysNotifyMsgByIdx(index);
    // The list may have become shorter since the row was built, in which case the tap does
    // nothing.
    if (!notice) return;
    contact().sendSetMailReadState(notice->msgId);
    // Set here as well as sent, so the row and the top bar need not wait for the server's answer.
    contact().setSysNotifyMsgReaded(notice->msgId, true);
    logInfo("---------btnCheckOpenCallback::msgid(%d)-------", notice->msgId);
    if (!notice->hasAttachment) {
        // Closes the mailbox before going on, so it does not lie over the screen that opens next.
        window().close();
        openScreenOf(*notice);
    } else if (!notice->attachmentTaken) {
        // The mailbox stays open here, as the player may want to take more attachments.
        contact().sendExtractAttachment(notice->msgId);
    }
    // Whatever the notice was, one fewer may be unread now, and the top bar is told to update.
    windows().updateWindow(PWN_MAIN_TOP_BAR);
}

void GWNotifyMsg_EventListener::btnReplyCallback(unsigned index) {
    const SysNotifyMsg* notice = contact().getSysNotifyMsgByIdx(index);
    if (!notice) return;
    window().close();
    contact().sendSetMailReadState(notice->msgId);
    // The chat asks for a name that is not known yet.
    const PVPPlayerListUnit* known = logic<GameLogic_Social>().findPlayerUnit(notice->playerUid);
    // The name is left empty if the social logic doesn't know this player; the uid is enough to
    // ask for it.
    const ChatTargetData sender{notice->playerUid, known ? known->name : std::string()};
    windows().openWindowWith<PWN_CHAT>(sender, CHAT_TAB_PRIVATE);
}

GWindowNotifyMsg::GWindowNotifyMsg()
    : Screen({.name = "GWindowNotifyMsg", .layout = "notifymsg.layout.xml"}) {}

void GWindowNotifyMsg::onLoad() {
    for (int tab = 0; tab < kTabs; ++tab) onClick(kFirstTab + tab, &Listener::btnSkipCallback, tab);
    scrollView(kList).setVertical();
    detachTemplate(kRow);
}

bool GWindowNotifyMsg::open(int filter, GameScene* scene) {
    // Stored before the opening, since fill() chooses the rows and the marker by it.
    m_filter = filter;
    return GameWindow::open(scene);
}

// Shows the marker whose bit equals the whole filter, so a filter of several bits lights none of
// them, though its rows come from all of those tabs.
void GWindowNotifyMsg::fill() {
    for (int tab = 0; tab < kTabs; ++tab)
        node(kFirstMarker + kMarkerStep * tab).setVisible(m_filter == 1 << tab);
    RowList list(scrollView(kList), kBottomMargin);
    // The loop ends at the first index without a notice, so no count is needed.
    for (unsigned index = 0; const SysNotifyMsg* notice = contact().getSysNotifyMsgByIdx(index); ++index) {
        // The index counts skipped notices too. It is the place in the full list, which the tap
        // handlers need, and not the number of the row.
        if (notice->tabMask & m_filter) addSVPlayerRow(list, *notice, index);
    }
    // A refresh, such as after an attachment was taken, leaves the player at the same place; a new
    // opening starts at the top.
    isRefreshing() ? list.keepPlace() : list.showTop();
}

// Builds a row from a background that tells read from unread, and copies of the template's title
// and of the one button that fits. The template's other buttons are never copied, so there is
// nothing to hide.
void GWindowNotifyMsg::addSVPlayerRow(RowList& list, const SysNotifyMsg& notice, unsigned index) {
    const NodeHandle model = node(kRow);
    // The handle used below takes a plain pointer; this shared one keeps the sprite alive until
    // the list has it.
    const auto ground = std::make_shared<engine::Sprite>();
    ground->setIgnoreAnchor(true);
    SpriteHandle(ground.get())
        .setPicture(WindowManager::getImagePath() +
                    (notice.isRead ? "chatmsg/yichakan.png" : "chatmsg/weichakan.png"))
        .setSize(model.size())
        .setX(model.position().x);
    const NodeHandle row = list.addRow(ground);

    // The title is drawn at 10, above the attachment's picture at 0.
    row.addCopy(model.node(kTitle)).setZOrder(kTitleZ).asLabel().setText(notice.title);
    const Tag action = buttonOf(notice);
    const NodeHandle button = row.addCopy(model.node(action));
    // What is taken, or on its way, is not offered again: its button says so and takes no tap.
    if (action == kTaken)
        button.asButton().setEnabled(false);
    else
        onTap(button, action == kReply ? &Listener::btnReplyCallback : &Listener::btnCheckOpenCallback,
              index);
    if (action == kTake || action == kTaken) row.addCopy(model.node(kAttachment)).setZOrder(0);
}
