#pragma once

#include <map>
#include <optional>
#include <string>

#include <json/json.h>

#include "sandbox/server/kit/player.h"

namespace sandbox {

/// What a sandbox keeps between runs: the player, what each feature holds of the player (`Feature::keep`),
/// and the accounts, whose passwords are kept only as hashes.
struct KeptGame {
    Player player;
    std::map<std::string, std::string> accountHashes;
    /// Each feature's members by their names.
    Json::Value features{Json::objectValue};

    bool operator==(const KeptGame&) const = default;
};

/// As JSON text, each field under its own name, so that a later sandbox can read what an earlier one wrote.
std::string toJson(const KeptGame& game);
/// Nothing when the text is not such JSON. A field that the text lacks keeps its value in `base`.
std::optional<KeptGame> fromJson(const std::string& text, const KeptGame& base);

/// Reads the file, if there is one; a missing file gives `base`, an unreadable one nothing.
std::optional<KeptGame> loadGame(const std::string& path, const KeptGame& base);
/// Writes beside the file and renames, so that an ended run never leaves half a file.
bool saveGame(const std::string& path, const KeptGame& game);

}  // namespace sandbox
