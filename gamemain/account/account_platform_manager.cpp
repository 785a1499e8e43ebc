/*
 * Builds one bridge for each platform id and looks up bridges and tail pages by that id. Bridges
 * are never removed, so a pointer handed out stays valid as long as the manager.
 */
#include "engine/files/files.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/parse_number.h"
#include "gamemain/shared/xml.h"

AccountPlatformManager::AccountPlatformManager() {
    for (int id = ACCOUNT_PLAT_DEFAULT; id <= kLastAccountPlat; ++id) {
        // Each id in the range needs traits, as the result is dereferenced. The bridge keeps a
        // reference to them, so they must outlive it.
        m_bridges.try_emplace(id, *findPlatformTraits(id));
    }
}

ThirdPartyAccountPlat* AccountPlatformManager::getAccountPlat(int id) {
    const auto entry = m_bridges.find(id);
    return entry == m_bridges.end() ? nullptr : &entry->second;
}

void AccountPlatformManager::loadPlatTailUrlTable() {
    constexpr const char* kFile = "config/etc/tailurl.xml";
    // Cleared first, so a failed read leaves no pages rather than old ones.
    m_tailUrls.clear();
    const XmlDocument document(engine::files().read(kFile).value_or(""));
    if (!document) {
        logWarn("..load tail url table fail:%s cannot open file...", kFile);
        return;
    }
    for (const XmlElement& platform : document.root().children("Platform")) {
        // An element without an ID is skipped; of two with the same ID, the later wins.
        if (const auto id = platform.findAttribute("ID"))
            m_tailUrls[parseInt(*id)] = platform.attribute("Url");
    }
}

std::string AccountPlatformManager::getTailUrl(int id) const {
    const auto entry = m_tailUrls.find(id);
    return entry == m_tailUrls.end() ? std::string() : entry->second;
}

ThirdPartyAccountPlat& accountPlatform() {
    ThirdPartyAccountPlat* bridge = accountPlatforms().getCurrAccountPlat();
    ENGINE_CHECK(bridge);
    return *bridge;
}
