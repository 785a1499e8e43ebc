#pragma once

#include <vector>

#include "gamemain/account/server_addr_table.h"
#include "gamemain/ui/screen.h"

struct GWSelectServer_EventListener : ListenerOf<class GWindowSelectServer> {
    /// `index` is the server's position in the list, which tells apart two that share an id.
    void btnServerItemCallback(int index);
};

/// The two most recent servers, and all of them in two columns that scroll. It is built once, when its
/// layout is loaded.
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
    NodeHandle setAllSvrLayerUnit(int index, const Server& server);
    /// Gives the grid's scroll view room for every row, and shows the top.
    void fitGrid(const std::vector<NodeHandle>& units);
    void showServer(int index, const Server& server, const ButtonHandle& choice, const SpriteHandle& icon);
};
