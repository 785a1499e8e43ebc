#pragma once

#include "gamemain/ui/screen.h"

struct GWindowSystemMessage_EventListener : UIEventListener {
    TapSound btnButtonOKCallback();
};

/// The server's announcements.
class GWindowSystemMessage : public Screen<GWindowSystemMessage_EventListener> {
public:
    GWindowSystemMessage()
        : Screen({.name = "GWindowSystemMessage", .layout = "systemmessage.layout.xml", .modal = true}) {}

private:
    void onLoad() override;
    void fill() override { setSystemMessageList(); }
    void setSystemMessageList();
};
