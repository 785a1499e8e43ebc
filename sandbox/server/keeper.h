#pragma once

#include <optional>
#include <string>

#include "sandbox/server/kit/player_file.h"
#include "sandbox/server/sandbox.h"

namespace sandbox {

/// Takes up the game that an earlier run kept in a file, and writes it there whenever it changes, so that a
/// client comes back to the same accounts and the same role.
class Keeper {
public:
    Keeper(std::string path, Sandbox& servers);

    /// False when the file is there but cannot be read; a missing file leaves the game as it is.
    [[nodiscard]] bool load();
    /// False when the file cannot be written.
    [[nodiscard]] bool saveIfChanged();

private:
    KeptGame current() const;

    std::string m_path;
    Sandbox& m_servers;
    std::optional<KeptGame> m_saved;
};

}  // namespace sandbox
