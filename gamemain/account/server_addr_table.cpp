#include "gamemain/account/server_addr_table.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <set>
#include <thread>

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

/// The names asked for, and the addresses that came: empty for a name that did not resolve.
struct ServerAddrTable::Lookups {
    std::mutex mutex;
    std::set<std::string> asked;
    std::map<std::string, std::string> found;
};

ServerAddrTable::ServerAddrTable() : m_lookups(std::make_shared<Lookups>()) {}

ServerAddrTable::~ServerAddrTable() = default;

void ServerAddrTable::setCurrServerId(int id) {
    m_currServerId = id;
    const auto found = std::ranges::find(m_servers, id, &ServerAddr::Idx);
    m_currIndex = found == m_servers.end() ? std::nullopt : std::optional(found - m_servers.begin());
}

void ServerAddrTable::selectServerAt(int index) {
    if (index < 0 || index >= getServListSize()) return;
    m_currServerId = m_servers[static_cast<size_t>(index)].Idx;
    m_currIndex = static_cast<size_t>(index);
}

void ServerAddrTable::loadFromFile(int platformId) {
    m_servers.clear();
    m_currIndex.reset();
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
    setCurrServerId(m_currServerId);
}

bool ServerAddrTable::listsServersOf(std::string_view text, int platformId) {
    const XmlDocument document(text);
    return document && listOfPlatform(document.root(), platformId).child("Server");
}

const ServerAddrTable::ServerAddr* ServerAddrTable::getServByIndex(int index, bool resolve) {
    if (index < 0 || index >= getServListSize()) return nullptr;
    ServerAddr& server = m_servers[static_cast<size_t>(index)];
    if (!resolve || !isHostNameString(server.IP)) return &server;

    const std::scoped_lock lock(m_lookups->mutex);
    if (const auto found = m_lookups->found.find(server.IP); found != m_lookups->found.end()) {
        // A failed look-up keeps the name, so that the next one can succeed.
        const std::string address = found->second;
        m_lookups->found.erase(found);
        m_lookups->asked.erase(server.IP);
        if (!address.empty()) server.IP = address;
    } else if (m_lookups->asked.insert(server.IP).second) {
        std::thread([lookups = m_lookups, name = server.IP] {
            std::string address = getHostNameIP(name);
            const std::scoped_lock done(lookups->mutex);
            lookups->found[name] = std::move(address);
        }).detach();
    }
    return &server;
}

const ServerAddrTable::ServerAddr* ServerAddrTable::getServById(int id, bool resolve) {
    const auto found = std::ranges::find(m_servers, id, &ServerAddr::Idx);
    return getServByIndex(static_cast<int>(found - m_servers.begin()), resolve);
}

const ServerAddrTable::ServerAddr* ServerAddrTable::getCurrServ(bool resolve) {
    if (m_currServerId == kNoServer) return getDefaultServ(true);
    if (m_currIndex) return getServByIndex(static_cast<int>(*m_currIndex), resolve);
    return getServById(m_currServerId, resolve);
}

bool ServerAddrTable::isResolving(const ServerAddr& server) const {
    if (!isHostNameString(server.IP)) return false;
    const std::scoped_lock lock(m_lookups->mutex);
    return m_lookups->asked.contains(server.IP);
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
