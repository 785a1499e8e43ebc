/*
 * Declares a modal window for the login and main scenes, whose fill builds the announcement rows
 * from the template that onLoad has set aside.
 */
#pragma once

#include "gamemain/ui/screen.h"

struct GWindowSystemMessage_EventListener : UIEventListener {
    TapSound btnButtonOKCallback();
};

/// The server's announcements.
class GWindowSystemMessage : public Screen<GWindowSystemMessage_EventListener> {
public:
    GWindowSystemMessage()
        : Screen({.name = "GWindowSystemMessage",
                  .layout = "systemmessage.layout.xml",
                  .modal = true,
                  .scenes = {SCENE_LOGIN, SCENE_MAIN}}) {}

private:
    void onLoad() override;
    void fill() override { setSystemMessageList(); }
    void setSystemMessageList();
};
