/*
 * Puts a draggable chat bubble on the scene. Loading connects the drag layer to a click delegate,
 * which opens the full-screen chat on the world tab, and each fill picks the bubble's picture by
 * unread state.
 */
#include "gamemain/windows/home/chat_bubble.h"

#include "gamemain/logic/chat/chat_target.h"
#include "gamemain/logic/chat/contact_logic.h"
#include "gamemain/windows/home/navigation.h"

namespace {

enum Tag { kDragLayer = 10010, kPicture = 100101 };

constexpr int kZOrder = 999998;
constexpr int kTouchBase = -999998;

}  // namespace

void GWindowDragLayerClickDelegate::OnClick(const engine::Touch&) {
    openFullScreen(PWN_CHAT, CHAT_TAB_WORLD);
    playButtonClickSound();
}

GWindowDragChatLayer::GWindowDragChatLayer()
    : GameWindow({.name = "GWindowDragChatLayer",
                  .layout = "dragchat.layout.xml",
                  .zOrder = kZOrder,
                  .touchPriorityBase = kTouchBase}) {}

void GWindowDragChatLayer::onLoad() {
    with<DragLayer>(kDragLayer, [this](DragLayer& bubble) {
        // The layer receives the address of a member, so this window must outlive the layer's use
        // of it.
        bubble.setClickDelegate(&m_clickDelegate);
        bubble.parent()->setContentSize(bubble.contentSize());
    });
}

void GWindowDragChatLayer::updatecontent() const {
    // Type 0 already counts as unread; a negative type means nothing new.
    const bool unread = contact().getNewChatType() >= 0;
    sprite(kPicture).setPicture(WindowManager::getImagePath() +
                                (unread ? "homepage/liaotian1.png" : "homepage/liaotian.png"));
}
