// The native methods of the channels' classes in com.qorvex.helper. A kit calls them on any thread, so each
// copies its texts and leaves the rest to the GL thread.

#include <jni.h>

#include "gamemain/account/account_platform.h"
#include "hosts/android/library.h"

namespace {

using android::toUtf8;

void postLoginResult(AccountPlatId receiver, ChannelLoginResult result) {
    android::library().post([receiver, copy = std::move(result)] {
        accountPlatforms().getAccountPlat(receiver)->onLoginResult(copy);
    });
}

void postPaymentResult(AccountPlatId receiver, ChannelPaymentResult result) {
    android::library().post([receiver, copy = std::move(result)] {
        accountPlatforms().getAccountPlat(receiver)->onPaymentResult(copy);
    });
}

}  // namespace

/// Both callbacks of one Java class. They go to a fixed bridge, whichever platform is the current one.
#define CHANNEL_ENTRIES(JavaClass, receiver)                                                                 \
    extern "C" JNIEXPORT void JNICALL Java_com_qorvex_helper_##JavaClass##_nativeNotifyLoginResult(          \
        JNIEnv* env, jclass, jint errorCode, jstring mid, jstring userName, jstring nickname, jstring token, \
        jstring errorMessage) {                                                                              \
        postLoginResult(receiver, {errorCode, toUtf8(env, mid), toUtf8(env, userName),                       \
                                   toUtf8(env, nickname), toUtf8(env, token), toUtf8(env, errorMessage)});   \
    }                                                                                                        \
    extern "C" JNIEXPORT void JNICALL Java_com_qorvex_helper_##JavaClass##_nativeNotifyPaymentResult(        \
        JNIEnv* env, jclass, jint errorCode, jstring orderNumber, jstring message) {                         \
        postPaymentResult(receiver, {errorCode, toUtf8(env, orderNumber), toUtf8(env, message)});            \
    }

CHANNEL_ENTRIES(ThirdPartyDownjoy, ACCOUNT_PLAT_DOWNJOY)
CHANNEL_ENTRIES(ThirdPartyUC, ACCOUNT_PLAT_UC)
CHANNEL_ENTRIES(ThirdPartyDX, ACCOUNT_PLAT_DX)
CHANNEL_ENTRIES(ThirdPartyIPay, ACCOUNT_PLAT_CWIPAY)
CHANNEL_ENTRIES(ThirdPartyMMY, ACCOUNT_PLAT_MMY)
CHANNEL_ENTRIES(ThirdPartyYDMM, ACCOUNT_PLAT_YDMM)
CHANNEL_ENTRIES(ThirdPartyMOPO, ACCOUNT_PLAT_MOPO)
CHANNEL_ENTRIES(ThirdPartyGFan, ACCOUNT_PLAT_GFAN)
CHANNEL_ENTRIES(ThirdPartyMI, ACCOUNT_PLAT_MI)
CHANNEL_ENTRIES(ThirdPartyHuawei, ACCOUNT_PLAT_HUAWEI)
CHANNEL_ENTRIES(ThirdParty91, ACCOUNT_PLAT_91)
