// The half of MiscUtils that asks the device and the app's Java side.

#include <algorithm>
#include <optional>

#include <fmt/printf.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/host.h"
#include "engine/platform/utf8.h"
#include "gamemain/app/game_app.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"

namespace MiscUtils {
namespace {

// The first package version that has each Java method; older ones are not asked.
constexpr int kClipboardSince = 1910;
constexpr int kDeviceIdSince = 1960;
constexpr int kNetworkTypeSince = 1970;
constexpr int kNotificationSince = 1980;
constexpr int kRestartSince = 2000;
constexpr int kKitStatusSince = 2001;

constexpr uint64_t kBytesPerKilobyte = 1024;
constexpr size_t kLongestDeviceIdentity = 255;

engine::JavaCall gameUtil(std::string method, std::vector<engine::JavaValue> arguments = {}) {
    return {"com/qorvex/helper/GameUtil", std::move(method), std::move(arguments)};
}

bool packageHas(int sinceVersion) {
    return getApkVersionNo() >= sinceVersion;
}

std::optional<std::string> hardwareAddress(std::string_view interface) {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return std::nullopt;
    ifreq request{};
    interface.copy(request.ifr_name, IFNAMSIZ - 1);
    const bool answered = ::ioctl(probe, SIOCGIFHWADDR, &request) == 0;
    ::close(probe);
    if (!answered) return std::nullopt;
    const auto byte = [&request](int index) {
        return static_cast<uint8_t>(request.ifr_hwaddr.sa_data[index]);
    };
    return fmt::sprintf("%02X-%02X-%02X-%02X-%02X-%02X", byte(0), byte(1), byte(2), byte(3), byte(4),
                        byte(5));
}

}  // namespace

int getApkVersionNo() {
    return engine::java().callInt(gameUtil("getApkVersionNo")).value_or(0);
}

void installApp(std::string_view path) {
    engine::java().callVoid(gameUtil("installApp", {std::string(path)}));
}

void jumpUrl(std::string_view url) {
    engine::java().callVoid(gameUtil("jumpUrl", {std::string(url)}));
}

uint64_t getMyMemorySize() {
    const int32_t kilobytes = engine::java().callInt(gameUtil("getMemorySize")).value_or(0);
    return static_cast<uint64_t>(std::max(kilobytes, 0)) * kBytesPerKilobyte;
}

bool checkSoftInputActive() {
    return engine::java().callInt(gameUtil("checkSoftInputActive")).value_or(0) != 0;
}

void displayLoadingView(bool show) {
    engine::java().callVoid(gameUtil("displayLoadingView", {show ? 1 : 0}));
}

void exitPlatformSDK() {
    engine::java().callVoid(gameUtil("exitPlatSDK"));
}

bool tpsdkInitComplete() {
    bool& started = ChannelKit::instance().started;
    if (!started) {
        started = !packageHas(kKitStatusSince) || engine::java().callInt(gameUtil("tpsdkInitOK")) != 0;
    }
    return started;
}

void restartGame() {
    if (packageHas(kRestartSince)) {
        engine::java().callVoid(gameUtil("restartGame"));
    } else {
        gameApp().endGame();
    }
}

std::string getSystemClipText() {
    if (!packageHas(kClipboardSince)) return {};
    return engine::java().callString(gameUtil("getSystemClipText")).value_or("");
}

int getNetworkType() {
    if (!packageHas(kNetworkTypeSince)) return kUnknownNetworkType;
    return engine::java().callInt(gameUtil("getNetworkType")).value_or(kUnknownNetworkType);
}

void createSystemNotification() {
    if (packageHas(kNotificationSince)) engine::java().callInt(gameUtil("createSystemNotification"));
}

void updateSystemNotification(int percent) {
    if (packageHas(kNotificationSince))
        engine::java().callVoid(gameUtil("updateSystemNotification", {percent}));
}

void destroySystemNotification() {
    if (packageHas(kNotificationSince)) engine::java().callVoid(gameUtil("destroySystemNotification"));
}

std::string getPhoneIMEI() {
    if (!packageHas(kDeviceIdSince)) return {};
    return engine::java().callString(gameUtil("getDeviceIMEI")).value_or("");
}

std::string getDeviceMACAddr() {
    for (const std::string_view interface : {"eth0", "wlan0", "rmnet0", "rmnet1", "lo"}) {
        if (const auto address = hardwareAddress(interface)) {
            logInfo("get %s mac addr", interface);
            return *address;
        }
    }
    return {};
}

std::string getDeviceSerialNo() {
    const std::string serial = engine::host().serialNumber();
    const std::string deviceId = getPhoneIMEI();
    if (serial.empty() && deviceId.empty()) return getDeviceMACAddr();
    return std::string(engine::utf8::cutToBytes(serial + '_' + deviceId, kLongestDeviceIdentity));
}

}  // namespace MiscUtils
