#include "gamemain/account/register_server_table.h"

#include <algorithm>

#include "engine/files/files.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/xml.h"

namespace {
constexpr std::string_view kFile = "register_server.xml";
}

void RegisterServerTable::loadFromFile() {
    m_endpoints.clear();
    const XmlDocument document(engine::files().readOptional(kFile).value_or(""));
    if (!document) logWarn("..load register server list:%s cannot open file...", kFile);
    for (const XmlElement& server : document.root().children("Server")) {
        m_endpoints.push_back(
            {server.intAttribute("Idx"), server.attribute("Name"), server.attribute("Url")});
    }
}

const RegisterServerTable::RegisterServerAddr* RegisterServerTable::getServById(int id) const {
    const auto found = std::ranges::find(m_endpoints, id, &RegisterServerAddr::Idx);
    return found != m_endpoints.end() ? &*found : nullptr;
}
