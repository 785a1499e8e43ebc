/*
 * Moves the game between the running servers and a file. Both directions go through one snapshot,
 * which also tells whether a save is due.
 */
#include "sandbox/server/keeper.h"

#include <utility>

#include "sandbox/server/kit/kept.h"

namespace sandbox {

Keeper::Keeper(std::string path, Sandbox& servers) : m_path(std::move(path)), m_servers(servers) {}

bool Keeper::load() {
    const std::optional<KeptGame> kept = loadGame(m_path, current());
    if (!kept) return false;
    try {
        // This step can fail, so it comes first: a kept value of the wrong kind then leaves the
        // player and the accounts untouched.
        m_servers.game.takeUpFeatures(kept->features);
    } catch (const kept::WrongKind&) {
        return false;
    }
    m_servers.game.player() = kept->player;
    m_servers.accounts.restore(kept->accountHashes);
    return true;
}

bool Keeper::saveIfChanged() {
    KeptGame now = current();
    // The first call has no earlier snapshot and so writes even an unchanged game.
    if (m_saved && now == *m_saved) return true;
    if (!saveGame(m_path, now)) return false;
    m_saved = std::move(now);
    return true;
}

KeptGame Keeper::current() const {
    return {.player = m_servers.game.player(),
            .accountHashes = m_servers.accounts.hashes(),
            .features = m_servers.game.keptFeatures()};
}

}  // namespace sandbox
