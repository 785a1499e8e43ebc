#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/host.h"
#include "engine/platform/service.h"

namespace engine {

/// Texts by key that outlive a run. Changes stay in memory until `flush`. Main thread only.
///
/// The store is written twice, to `kFileName` and `kCopyName`, each ending with a check of its own and
/// numbered by its flush, so that one damaged file (empty, cut short, garbage, a folder in its place) costs
/// nothing, and a flush that reached only one of them is not lost to the older other.
class KeyValueStore : public Service<KeyValueStore> {
public:
    static constexpr std::string_view kFileName = "settings.store";
    static constexpr std::string_view kCopyName = "settings.store.copy";

    /// Loads the newer of the files that are whole; when neither is, what is readable of both, the first
    /// winning.
    /// The key protects the secret values.
    KeyValueStore(std::string_view folder, std::optional<SecretKey> secretKey);
    ~KeyValueStore();

    /// Empty for a key that was never set.
    std::string get(std::string_view key) const;
    void set(std::string_view key, std::string_view value);

    /// Empty when the value is damaged or its key is lost.
    std::string getProtected(std::string_view key) const;
    /// Stores the value encrypted. Without a secret key it is remembered for this run only.
    void setProtected(std::string_view key, std::string_view value);

    /// Replaces both files atomically, each with a console line when that fails; false when neither could be
    /// written, so that nothing is stored.
    bool flush();

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// What one file holds.
    struct Contents {
        Values values;
        bool isWhole = false;
        /// The flush that wrote it; 0 in a file of an earlier version, or a damaged one.
        uint64_t flush = 0;
    };
    static Contents read(const std::string& path);

    std::string m_path;
    std::string m_copyPath;
    std::optional<SecretKey> m_secretKey;
    Values m_values;
    Values m_unstoredSecrets;
    uint64_t m_flushes = 0;
};

inline KeyValueStore& store() {
    return KeyValueStore::instance();
}

}  // namespace engine
