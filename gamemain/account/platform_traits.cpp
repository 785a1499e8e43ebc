#include "gamemain/account/platform_traits.h"

#include <algorithm>

namespace {

using enum PlatformTraits::Login;
using enum PlatformTraits::Payment;
using enum PlatformTraits::Quirk;

// clang-format off
constexpr PlatformTraits kPlatforms[] = {
    {ACCOUNT_PLAT_DEFAULT, "TP_DefaultQX",      "",                  GameAccount, None,        kLoadsAtOnce | kNoTailUrl},
    {ACCOUNT_PLAT_DOWNJOY, "TP_DownjoyAndroid", "ThirdPartyDownjoy", ChannelKit,  Direct,      kTipsPayment | kLoginInApp},
    {ACCOUNT_PLAT_UC,      "TP_UCAndroid",      "ThirdPartyUC",      ChannelKit,  Direct,      kTipsPayment | kFloatButton},
    {ACCOUNT_PLAT_DX,      "TP_DXAndroid",      "ThirdPartyDX",      GameAccount, OrderNumber},
    {ACCOUNT_PLAT_CWIPAY,  "TP_CWIpayAndroid",  "ThirdPartyIPay",    GameAccount, OrderText,   kTipsPayment},
    {ACCOUNT_PLAT_MOBIUS,  "TP_MobiusAndroid",  "ThirdPartyMobius",  GameAccount, ThroughIPay, kCountsUsers},
    {ACCOUNT_PLAT_YYB,     "TP_YYBAndroid",     "",                  GameAccount, ThroughIPay},
    {ACCOUNT_PLAT_MMY,     "TP_MMYAndroid",     "ThirdPartyMMY",     ChannelKit,  Direct,      kTipsPayment},
    {ACCOUNT_PLAT_YDMM,    "TP_YDMMAndroid",    "ThirdPartyYDMM",    GameAccount, Direct},
    {ACCOUNT_PLAT_MOPO,    "TP_MOPOAndroid",    "ThirdPartyMOPO",    ChannelKit,  Direct,      kTipsPayment | kCountsUsers},
    {ACCOUNT_PLAT_GFAN,    "TP_GFanAndroid",    "ThirdPartyGFan",    ChannelKit,  Direct,      kTipsPayment},
    {ACCOUNT_PLAT_MI,      "TP_MIAndroid",      "ThirdPartyMI",      ChannelKit,  Direct,      kTipsPayment | kEntrancePage},
    {ACCOUNT_PLAT_GGG,     "TP_GGGAndroid",     "",                  GameAccount, ThroughIPay, kTipsPayment},
    {ACCOUNT_PLAT_HUAWEI,  "TP_HuaweiAndroid",  "ThirdPartyHuawei",  GameAccount, Direct,      kTipsPayment},
    {ACCOUNT_PLAT_91,      "TP_91Android",      "ThirdParty91",      ChannelKit,  Direct,      kExitPage},
};
// clang-format on

int firstIdOf(int id) {
    if (id >= ACCOUNT_PLAT_GGG_16 && id <= ACCOUNT_PLAT_GGG_20) return ACCOUNT_PLAT_GGG;
    if (id == ACCOUNT_PLAT_YDMM_21) return ACCOUNT_PLAT_YDMM;
    return id == ACCOUNT_PLAT_UC_22 ? ACCOUNT_PLAT_UC : id;
}

}  // namespace

const PlatformTraits* findPlatformTraits(int id) {
    const auto* row = std::ranges::find(kPlatforms, firstIdOf(id), &PlatformTraits::firstId);
    return row == std::end(kPlatforms) ? nullptr : row;
}
