#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/host.h"
#include "engine/platform/service.h"

namespace engine {

/// Texts by key that outlive a run. Changes stay in memory until `flush`. Main thread only.
class KeyValueStore : public Service<KeyValueStore> {
public:
    static constexpr std::string_view kFileName = "settings.store";

    /// Loads what is readable of the store in that folder. The key protects the secret values.
    KeyValueStore(std::string_view folder, std::optional<SecretKey> secretKey);
    ~KeyValueStore();

    /// Empty for a key that was never set.
    std::string get(std::string_view key) const;
    void set(std::string_view key, std::string_view value);

    /// Empty when the value is damaged or its key is lost.
    std::string getProtected(std::string_view key) const;
    /// Stores the value encrypted. Without a secret key it is remembered for this run only.
    void setProtected(std::string_view key, std::string_view value);

    /// Replaces the file atomically; false, with a console line, when that fails.
    bool flush();

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    std::string m_path;
    std::optional<SecretKey> m_secretKey;
    Values m_values;
    Values m_unstoredSecrets;
};

inline KeyValueStore& store() {
    return KeyValueStore::instance();
}

}  // namespace engine
