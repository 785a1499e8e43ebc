#pragma once

#include "gamemain/ui/game_window.h"
#include "gamemain/ui/ui_event_listener.h"
#include "gamemain/ui/widgets/drag_layer.h"

struct GWindowDragLayerClickDelegate : DragLayerClickDelegate, UIEventListener {
    void OnClick(const engine::Touch& touch) override;
};

/// A bubble that the player may drag anywhere. It shows whether chat is unread, and opens the chat.
class GWindowDragChatLayer : public GameWindow {
public:
    GWindowDragChatLayer();

private:
    void onLoad() override;
    void fill() override { updatecontent(); }
    void updatecontent() const;

    GWindowDragLayerClickDelegate m_clickDelegate;
};
