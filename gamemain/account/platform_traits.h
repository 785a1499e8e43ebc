#pragma once

#include <string>
#include <string_view>

/// The distribution channel that an app package is made for, as its "platform_id.txt" names it.
enum AccountPlatId : int {
    ACCOUNT_PLAT_DEFAULT = 1,
    ACCOUNT_PLAT_DOWNJOY = 2,
    ACCOUNT_PLAT_UC = 3,
    ACCOUNT_PLAT_DX = 4,
    ACCOUNT_PLAT_CWIPAY = 5,
    ACCOUNT_PLAT_MOBIUS = 6,
    ACCOUNT_PLAT_YYB = 7,
    ACCOUNT_PLAT_MMY = 8,
    ACCOUNT_PLAT_YDMM = 9,
    ACCOUNT_PLAT_MOPO = 10,
    ACCOUNT_PLAT_GFAN = 11,
    ACCOUNT_PLAT_MI = 12,
    ACCOUNT_PLAT_GGG = 13,
    ACCOUNT_PLAT_HUAWEI = 14,
    ACCOUNT_PLAT_91 = 15,
    ACCOUNT_PLAT_GGG_16 = 16,
    ACCOUNT_PLAT_GGG_17 = 17,
    ACCOUNT_PLAT_GGG_18 = 18,
    ACCOUNT_PLAT_GGG_19 = 19,
    ACCOUNT_PLAT_GGG_20 = 20,
    ACCOUNT_PLAT_YDMM_21 = 21,
    ACCOUNT_PLAT_UC_22 = 22,
};
inline constexpr int kLastAccountPlat = ACCOUNT_PLAT_UC_22;

/// All that sets one channel's bridge apart from the others.
struct PlatformTraits {
    enum class Login {
        GameAccount,  ///< with the game's own account server
        ChannelKit,   ///< in the kit's own screens
    };
    enum class Payment {
        None,
        Direct,       ///< the kit gets the product text and the order text at once
        OrderText,    ///< the game server issues an order number first; the kit gets the order text
        OrderNumber,  ///< the same, and the kit gets that number
        ThroughIPay,  ///< the bridge of `ACCOUNT_PLAT_CWIPAY` takes it
    };
    enum Quirk : unsigned {
        kTipsPayment = 1 << 0,  ///< the message of a successful payment is shown
        kLoadsAtOnce = 1 << 1,  ///< the load window opens before the account server has answered
        kLoginInApp = 1 << 2,   ///< its login never leaves the app, so there is no return to announce
        kFloatButton = 1 << 3,  ///< the kit has a floating button for the main scene
        kCountsUsers = 1 << 4,  ///< the kit hears of every start
        kExitPage = 1 << 5,     ///< the kit has an exit page of its own
        kEntrancePage = 1 << 6,
        kNoTailUrl = 1 << 7,
    };

    /// The lowest of the ids that share these traits. Its bridge takes the kit's answers for them all.
    AccountPlatId firstId;
    /// As the log calls the bridge.
    std::string_view name;
    /// The name of the kit's Java class; empty when there is none.
    std::string_view kit;
    Login login;
    Payment payment;
    unsigned quirks = 0;

    bool has(Quirk quirk) const { return (quirks & quirk) != 0; }
    std::string kitClass() const { return "com/qorvex/helper/" + std::string(kit); }
};

/// Null for a number that is no platform id.
const PlatformTraits* findPlatformTraits(int id);
