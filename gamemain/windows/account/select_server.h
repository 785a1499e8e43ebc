#pragma once

#include "gamemain/account/server_addr_table.h"
#include "gamemain/ui/screen.h"

struct GWSelectServer_EventListener : ListenerOf<class GWindowSelectServer> {
    void btnServerItemCallback(int serverId);
};

/// The two most recent servers, and all of them in two columns. It is built once, when its layout is loaded.
class GWindowSelectServer : public Screen<GWSelectServer_EventListener> {
public:
    GWindowSelectServer()
        : Screen(
              {.name = "GWindowSelectServer", .layout = "selectserver.layout.xml", .scenes = {SCENE_LOGIN}}) {
    }

private:
    using Server = ServerAddrTable::ServerAddr;

    void onLoad() override;
    void setRecentlySvrLayer();
    void setRecentlySvrLayerUnit(int position, const Server* server);
    void setAllSvrLayer();
    void setAllSvrLayerUnit(int index, const Server& server);
    void showServer(const Server& server, const ButtonHandle& choice, const SpriteHandle& icon);
};
