/*
 * Connects the servers with each other and writes the XML that leads a client to them. The
 * constructor adds the account and hooks the payments into the web server. After that
 * `writePackage` writes the files a client starts from, and `offerFirstUpdate` publishes the
 * server list and some content for download. The helpers build their documents as text from the
 * ports and URLs of the running servers.
 */
#include "sandbox/server/sandbox.h"

#include <array>

#include <fmt/format.h>

#include "engine/files/disk.h"
#include "hosts/desktop/channel_kits.h"
#include "sandbox/server/recharge.h"

namespace sandbox {
namespace {

constexpr int kPlatformCount = 22;

enum ServerState { kNormal = 1, kHot = 3, kMaintenance = 4 };
constexpr std::array<std::pair<const char*, ServerState>, 4> kServers{{{"Plum Valley", kNormal},
                                                                       {"Dragon Gate", kHot},
                                                                       {"江南 Riverside", kNormal},
                                                                       {"Snow Peak", kMaintenance}}};

std::string document(std::string_view root, const std::string& content) {
    // `content` goes in as it stands, so callers pass finished markup. `{0}` puts the root's name
    // into both of its tags.
    return fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<{0}>\n{1}</{0}>\n", root, content);
}

std::string serverList(int port) {
    std::string servers;
    int id = 0;
    for (const auto& [name, state] : kServers) {
        // The port is the same in each entry, so they all lead to one game server; they differ in
        // number, name and state.
        servers +=
            fmt::format("    <Server Idx=\"{}\" Name=\"{}\" IP=\"127.0.0.1\" Port=\"{}\" State=\"{}\"/>\n",
                        ++id, name, port, static_cast<int>(state));
    }
    std::string lists;
    // The same four servers are repeated for the platform ids 1 to 22.
    for (int platform = 1; platform <= kPlatformCount; ++platform)
        lists += fmt::format("  <ServerList PlatformID=\"{}\">\n{}  </ServerList>\n", platform, servers);
    return document("Servers", lists);
}

std::string accountEndpoints(const WebServer& web) {
    std::string endpoints;
    int id = 0;
    // The path also serves as the entry's name, and the numbers count from 1 in this order.
    for (const char* path :
         {AccountServer::kRegisterPath, AccountServer::kLoginPath, AccountServer::kSuggestPath})
        endpoints +=
            fmt::format("  <Server Idx=\"{}\" Name=\"{}\" Url=\"{}\"/>\n", ++id, path, web.url(path));
    return document("Servers", endpoints);
}

std::string updateUrls(const WebServer& web) {
    std::string platforms;
    for (int platform = 1; platform <= kPlatformCount; ++platform) {
        platforms += fmt::format(
            "  <Platform ID=\"{}\" AppConfigUrl=\"{}\" SoLibConfigUrl=\"{}\" ResConfigUrl=\"{}\" "
            "ServListUrl=\"{}\"/>\n",
            platform, web.url(UpdateServer::kAppConfig), web.url(UpdateServer::kLibraryConfig),
            web.url(UpdateServer::kResourceConfig), web.url(UpdateServer::kServerList));
    }
    return document("Config", platforms);
}

}  // namespace

Sandbox::Sandbox(std::vector<std::string> contentFolders, uint32_t seed)
    : game(std::move(contentFolders), seed) {
    accounts.addAccount(kAccount, kPassword);
    // The handler registered here points into `game`, which is declared before `web` and is
    // therefore destroyed after it.
    game.feature<Payments>().listenOn(web);
}

Sandbox::~Sandbox() {
    // Both calls run before any member is destroyed, so the web server is told to stop while the
    // `Payments` behind its handler still exists.
    accounts.setHolding(false);
    web.stop();
}

bool Sandbox::writePackage(const std::string& folder) const {
    const std::string root = engine::disk::asFolder(folder);
    // The chain ends at the first failure and returns false; files written before it stay in the
    // folder.
    return engine::disk::makeFolders(root) &&
           engine::disk::write(root + desktop::ChannelKits::kPaymentUrlFile, web.url(Payments::kPath)) &&
           engine::disk::write(root + "register_server.xml", accountEndpoints(web)) &&
           engine::disk::write(root + "MainUpdateConfig.xml", updateUrls(web)) &&
           engine::disk::write(root + "serverlist.xml", serverList(game.port()));
}

void Sandbox::offerFirstUpdate(const std::string& contentFolder) {
    constexpr int kVersionAfterThePacks = 2;
    UpdateServer::Files files;
    for (const char* path : {"l10n/zh_cn.xml", "image/background/1.jpg", "sound/changjing1.mp3"}) {
        // A file that cannot be read is left out of the update, and the others are still offered.
        if (const auto content = engine::disk::read(engine::disk::asFolder(contentFolder) + path))
            files[path] = *content;
    }
    updates.offerResources(kVersionAfterThePacks, files);
    // `updateUrls` gives this same path as `ServListUrl`, so a client that follows the package
    // finds the list here.
    updates.publish(UpdateServer::kServerList, serverList(game.port()));
}

}  // namespace sandbox
