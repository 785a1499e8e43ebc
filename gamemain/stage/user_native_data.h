#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamemain/shared/singleton.h"

/// An account of the built-in account system that was used on this device.
struct LocalAccount {
    std::string name;
    std::string password;
    std::string openId;
    std::string openKey;
};

/// What the client remembers between runs. Passwords and open keys are recognised by their key and stored
/// encrypted; callers see clear text. Nothing reaches the disk before `flush`.
class UserNativeData : public Singleton<UserNativeData> {
public:
    // The login module's keys.
    static constexpr std::string_view kAccountName = "AccountName";
    static constexpr std::string_view kAccountPass = "AccountPass";
    static constexpr std::string_view kAccountType = "AccountType";
    static constexpr std::string_view kPlatformType = "PlatformType";
    static constexpr std::string_view kMusic = "Music";
    static constexpr std::string_view kSoundEffect = "SoundEffect";
    static constexpr std::string_view kRecentServer = "RecentServer";

    void setKeyValue(std::string_view key, std::string_view value);
    /// Empty for a key that was never set.
    std::string getKeyValue(std::string_view key) const;
    /// The first time that the device cannot store, the player is told.
    void flush();

    /// `kMusic` or `kSoundEffect`: on until it is switched off.
    bool getSwitch(std::string_view key) const;
    void setSwitch(std::string_view key, bool on);

    struct RecentServers {
        int latest = -1;
        int previous = -1;
    };
    RecentServers getRecentServers() const;
    /// Makes the server the latest; false when it is that already.
    bool noteRecentServer(int serverId);

    /// No fewer than the entries that are there, whatever the stored count says.
    int getLocalAccountCount() const;
    /// Each of these is empty for an index without an entry.
    std::string getLocalAccountNameByIdx(int index) const;
    std::string getLocalAccountPassByIdx(int index) const;
    std::string getLocalAccountOpenIDByIdx(int index) const;
    std::string getLocalAccountOpenKeyByIdx(int index) const;
    /// The index of the entry with exactly that name, or -1.
    int findLocalAccount(std::string_view name) const;
    /// Appends the account, or updates the entry of its name in place.
    void addLocalAccount(const LocalAccount& account);

    void setRecentAccountInfo(std::string_view name, std::string_view password);
    /// Makes a stored account the recent one; an unknown name changes nothing.
    void switchRencentLocalAccount(std::string_view name);
    std::string getRecentAccountName() const;
    std::string getRecentAccountPass() const;

    /// The gold per minute that skipping a book's composing last cost this role, as the server told it; none
    /// until it has. Setting it flushes.
    std::optional<int> getBookSkipPrice(int serverId, uint64_t uid) const;
    void setBookSkipPrice(int serverId, uint64_t uid, int gold);

    /// Whether the player asked not to be prompted before a scratch card. Setting it flushes.
    bool getGuaGuaLeNoPrompt() const;
    void setGuaGuaLeNoPrompt(bool noPrompt);

private:
    bool m_toldCannotStore = false;
};

inline UserNativeData& nativeData() {
    return UserNativeData::instance();
}
