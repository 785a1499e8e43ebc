#include "gamemain/account/server_addr_table.h"

#include <algorithm>
#include <array>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/files/files.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/xml.h"

namespace {

constexpr std::string_view kFile = "serverlist.xml";

XmlElement listOfPlatform(const XmlElement& root, int platformId) {
    for (const XmlElement& list : root.children("ServerList")) {
        if (list.intAttribute("PlatformID") == platformId) return list;
    }
    return {};
}

}  // namespace

void ServerAddrTable::loadFromFile(int platformId) {
    m_servers.clear();
    const XmlDocument document(engine::files().readOptional(kFile).value_or(""));
    if (!document) {
        logWarn("..load server list:%s cannot open file...", kFile);
        return;
    }
    for (const XmlElement& server : listOfPlatform(document.root(), platformId).children("Server")) {
        logInfo("---------ServerAddrTable::loadFromFile()(%s)---------", server.attribute("State"));
        m_servers.push_back({.Idx = server.intAttribute("Idx"),
                             .Name = server.attribute("Name"),
                             .IP = server.attribute("IP"),
                             .Port = server.intAttribute("Port"),
                             .State = ServerState{server.intAttribute("State")}});
        if (m_currServerId == kNoServer) m_currServerId = m_servers.back().Idx;
    }
}

bool ServerAddrTable::listsServersOf(std::string_view text, int platformId) {
    const XmlDocument document(text);
    return document && listOfPlatform(document.root(), platformId).child("Server");
}

const ServerAddrTable::ServerAddr* ServerAddrTable::getServByIndex(int index, bool resolve) {
    if (index < 0 || index >= getServListSize()) return nullptr;
    ServerAddr& server = m_servers[static_cast<size_t>(index)];
    if (resolve && isHostNameString(server.IP)) {
        // A failed look-up keeps the name, so that the next one can succeed.
        if (std::string address = getHostNameIP(server.IP); !address.empty()) server.IP = std::move(address);
    }
    return &server;
}

const ServerAddrTable::ServerAddr* ServerAddrTable::getServById(int id, bool resolve) {
    const auto found = std::ranges::find(m_servers, id, &ServerAddr::Idx);
    return getServByIndex(static_cast<int>(found - m_servers.begin()), resolve);
}

const ServerAddrTable::ServerAddr* ServerAddrTable::getCurrServ(bool resolve) {
    return m_currServerId == kNoServer ? getDefaultServ(true) : getServById(m_currServerId, resolve);
}

bool ServerAddrTable::isHostNameString(const std::string& text) {
    in_addr address{};
    return !text.empty() && ::inet_pton(AF_INET, text.c_str(), &address) != 1;
}

std::string ServerAddrTable::getHostNameIP(const std::string& name) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0) return {};

    std::array<char, INET_ADDRSTRLEN> dotted{};
    ::getnameinfo(found->ai_addr, found->ai_addrlen, dotted.data(), dotted.size(), nullptr, 0,
                  NI_NUMERICHOST);
    ::freeaddrinfo(found);
    return dotted.data();
}
