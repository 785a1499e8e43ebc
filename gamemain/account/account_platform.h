#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "gamemain/account/platform_traits.h"
#include "gamemain/shared/singleton.h"

/// Kits count money in hundredths of the currency unit.
inline constexpr int kHundredthsPerUnit = 100;

/// What a channel's kit answers to a login.
struct ChannelLoginResult {
    int errorCode = 0;  ///< 0 for success
    /// The channel's id of the user; it becomes the open id of the game's login.
    std::string mid = {};
    std::string userName = {};
    std::string nickname = {};
    /// Becomes the open key. A secret.
    std::string token = {};
    std::string errorMessage = {};
};

/// What a channel's kit answers to a payment.
struct ChannelPaymentResult {
    int errorCode = 0;  ///< 0 for success
    std::string orderNumber = {};
    std::string message = {};
};

/// The bridge to one distribution channel: it logs the player in and takes payments, through the channel's
/// kit on the Java side or the game's own servers. What a channel lacks does nothing. Main thread only.
class ThirdPartyAccountPlat {
public:
    explicit ThirdPartyAccountPlat(const PlatformTraits& traits) : m_traits(traits) {}

    /// Whether the game's own account windows are offered.
    bool needDefaultAccountSupport() const;
    void doLogin(int serverId);
    void onLoginResult(const ChannelLoginResult& result);
    void doLogout();

    /// `amount` is in hundredths of the currency unit. Starts nothing while a payment awaits its order
    /// number.
    void doPayment(int amount, const std::string& productText, const std::string& orderText);
    /// The second step, for the channels that have asked the game server for an order number.
    /// Does nothing unless a payment awaits one.
    void doPayment_impl(int orderNumber);
    /// Call it when the order number will not come: the server refused it, or the link was lost. On a live
    /// link it comes, however late, and the payment waits for it.
    void dropPendingPayment();
    void onPaymentResult(const ChannelPaymentResult& result);

    std::string getTailJumpUrl() const;
    void showPlatFeatureWindow();
    void onNewUser(uint64_t number);
    /// Lets the kit ask whether to leave the game. False when that is left to the game's own box.
    bool showExitPage();
    void openEntrancePage();

private:
    struct PendingPayment {
        int amount = 0;
        /// Empty when the kit is to get the order number instead.
        std::string orderText;
    };

    template <class... Args>
    void callKit(const char* method, Args... arguments) const;
    void enterWith(const ChannelLoginResult& account) const;
    void requestOrderNumber(PendingPayment payment);
    /// The bridge that carries out this one's payments.
    ThirdPartyAccountPlat& payer();

    const PlatformTraits& m_traits;
    std::optional<PendingPayment> m_pending;
};

/// Holds a bridge for every platform id, and knows which one the package is made for.
class AccountPlatformManager : public Singleton<AccountPlatformManager> {
public:
    AccountPlatformManager();

    int getCurrAccountPlatID() const { return m_currentId; }
    void setCurrAccountPlatID(int id) { m_currentId = id; }
    /// Null for an id without a bridge.
    ThirdPartyAccountPlat* getAccountPlat(int id);
    ThirdPartyAccountPlat* getCurrAccountPlat() { return getAccountPlat(m_currentId); }

    /// Reads the pages that the channels want opened when the game ends.
    void loadPlatTailUrlTable();
    /// Empty for a platform without one.
    std::string getTailUrl(int id) const;
    std::string getCurrPlatTailUrl() const { return getTailUrl(m_currentId); }

private:
    int m_currentId = ACCOUNT_PLAT_DEFAULT;
    std::map<int, ThirdPartyAccountPlat> m_bridges;
    std::map<int, std::string> m_tailUrls;
};

inline AccountPlatformManager& accountPlatforms() {
    return AccountPlatformManager::instance();
}

/// The bridge of the package's own platform, which a running game always has.
ThirdPartyAccountPlat& accountPlatform();
