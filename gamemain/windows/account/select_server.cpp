/*
 * Lets the player choose a game server, from two slots for recently used ones or from a grid of
 * two columns. onLoad fills the slots and then the grid, and both end in showServer, which writes
 * the name, picks the icon for the state and decides what a tap does. A tap on a server that is
 * not under maintenance closes the window, stores the choice in the login logic and opens the
 * login window.
 */
#include "gamemain/windows/account/select_server.h"

#include <array>
#include <utility>

#include "engine/controls/button.h"
#include "gamemain/account/login_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"

namespace {

enum Tag { kClose = 200, kGrid = 2000 };
constexpr TextId kServerClosed{628};

struct UnitTags {
    int unit, button, icon;
};
// These units are fixed nodes of the layout that are shown or hidden, not copied.
constexpr std::array<UnitTags, 2> kRecentUnits{{{10001, 100011, 100012}, {10002, 100021, 100022}}};
// These units are templates: the first serves even list positions, the second odd ones, and each
// brings its own horizontal place.
constexpr std::array<UnitTags, 2> kColumns{{{20001, 200011, 200012}, {20002, 200021, 200022}}};
/// The distance from one row of the grid to the next, in heights of a template.
constexpr float kRowPitch = 2;

std::string picturePath(std::string_view file) {
    return WindowManager::getImagePath().append("login/").append(file);
}

/// Empty for a state without an icon.
std::string_view iconOf(ServerState state) {
    switch (state) {
    case SERVER_RECOMMENDED: return "tuijian.png";
    case SERVER_BUSY: return "huobao.png";
    case SERVER_MAINTENANCE: return "weihu.png";
    default: return {};
    }
}

// Under maintenance one picture serves both the normal and the highlighted state, so a press does
// not change the look. The recent slots do not pass through here.
void setBackgrounds(engine::Button& choice, ServerState state) {
    using enum engine::ButtonState;
    const auto picture = [state](std::string_view file) {
        return engine::NineSlice::fromFile(
            picturePath(state == SERVER_MAINTENANCE ? "weihuanniu.png" : file));
    };
    choice.setBackground(picture("zhengchanganniu0.png"), Normal);
    choice.setBackground(picture("zhengchanganniu1.png"), Highlighted);
    choice.setBackground(nullptr, Disabled);
}

}  // namespace

void GWSelectServer_EventListener::btnServerItemCallback(int serverId) {
    window().close();
    logInfo("-----------btnServerItemCallback(tag = %d)------------", serverId);
    logic<GameLogic_Login>().setSelectServerId(serverId);
    windows().openWindow(PWN_LOGIN);
}

void GWindowSelectServer::onLoad() {
    onTap(kClose, [this] { close(); });
    setRecentlySvrLayer();
    setAllSvrLayer();
}

void GWindowSelectServer::setRecentlySvrLayer() {
    const auto [latest, previous] = nativeData().getRecentServers();
    logInfo("------setRecentlySvrLayer(str = %s)--------",
            nativeData().getKeyValue(UserNativeData::kRecentServer));
    logInfo("------setRecentlySvrLayer(recentSvr1 = %d,recentSvr2 = %d)--------", latest, previous);

    const Server* first = serverTable().getServById(latest, false);
    // Equal ids would fill both slots with one server, so the second stays empty then.
    const Server* second = latest != previous ? serverTable().getServById(previous, false) : nullptr;
    // The first slot is filled before the second. If the latest id is 7 and the table lacks it,
    // while the previous id 3 is found, server 3 moves to slot 0 and slot 1 is hidden.
    if (!first) std::swap(first, second);
    setRecentlySvrLayerUnit(0, first);
    setRecentlySvrLayerUnit(1, second);
}

void GWindowSelectServer::setRecentlySvrLayerUnit(int position, const Server* server) {
    logInfo("---setRecentlySvrLayerUnit(pos =%d )--", position + 1);
    const UnitTags& tags = kRecentUnits[position];
    node(tags.unit).setVisible(server != nullptr);
    if (!server) return;
    logInfo("---------recentServ1 text = %s----------", server->Name);
    showServer(*server, button(tags.button), sprite(tags.icon));
}

void GWindowSelectServer::setAllSvrLayer() {
    // The templates are taken out before the grid is emptied, because setAllSvrLayerUnit still
    // looks them up by tag to copy them.
    for (const UnitTags& column : kColumns) detachTemplate(column.unit);
    node(kGrid).removeAllChildren();
    for (int index = 0; index < serverTable().getServListSize(); ++index) {
        setAllSvrLayerUnit(index, *serverTable().getServByIndex(index, false));
    }
}

void GWindowSelectServer::setAllSvrLayerUnit(int index, const Server& server) {
    logInfo("-----serverNum = %d,index = %d------", serverTable().getServListSize(), index);
    // Position 5 gives column 1 and row 2.
    const UnitTags& tags = kColumns[index % 2];
    const int row = index / 2;
    const NodeHandle unit = node(kGrid).addCopy(node(tags.unit));
    // A row is placed by lowering y from the copy's own place. With a template 40 high, row 2 lies
    // 2 * 2 * 40 = 160 below row 0.
    unit.setY(unit.position().y - static_cast<float>(row) * kRowPitch * unit.size().height);
    unit.with<engine::Button>(tags.button, [&](auto& choice) { setBackgrounds(choice, server.State); });
    showServer(server, unit.button(tags.button), unit.sprite(tags.icon));
}

void GWindowSelectServer::showServer(const Server& server, const ButtonHandle& choice,
                                     const SpriteHandle& icon) {
    choice.setTitle(server.Name);
    // A closed server cannot be chosen; a tap on it is told why.
    if (server.State == SERVER_MAINTENANCE)
        onTap(choice, [] { ShowTip(kServerClosed); });
    else
        onTap(choice, &Listener::btnServerItemCallback, server.Idx);
    const std::string_view iconFile = iconOf(server.State);
    icon.setVisible(!iconFile.empty());
    if (!iconFile.empty()) icon.setPicture(picturePath(iconFile));
}
