#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "gamemain/shared/singleton.h"

/// Small services used all over the client. The award functions are in "gamemain/shared/awards.h".
namespace MiscUtils {

// Text

/// An amount as the screens show it: in full up to 99,999, then in ten thousands and hundred millions.
std::string printMoneyString(uint64_t amount);
/// The size of the text in that font, without a width limit.
engine::Size calcStringRenderSize(std::string_view text, std::string_view fontName, float fontSize);
/// The display width: 1 for an ASCII character, 2 for any other.
int utf8_calcCharCount(std::string_view text);
/// The number of characters.
int utf8_calcCharCountPure(std::string_view text);
/// The byte length of the character that starts with this byte.
int utf8_getCharByteLength(char firstByte);
/// The characters from index `from` up to, but without, `to`; both stop at the end of the text.
std::string utf8_substring(std::string_view text, int from, int to);

/// A number from `low` to `high`, both included; `low` when the range is empty.
int getRandomNumFromRange(int low, int high);

// Files and folders, by full path. None of these logs.

/// True also when the folder exists already.
bool createDir(const std::string& path);
/// Removes a folder with all that it holds. Follows no symbolic link and refuses an empty path.
bool deleteDir(const std::string& path);
bool deleteFile(const std::string& path);
/// The file is whole afterwards, either old or new.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view data);
[[nodiscard]] bool renameFile(const std::string& from, const std::string& to);
bool isExistFile(const std::string& path);
/// 0 when there is no such file.
uint64_t getFileSize(const std::string& path);

// The device and the app's Java side. Whatever the app package is too old for, or lacks, does nothing and
// answers 0, false or empty, unless another default is named.

/// What `getNetworkType` answers when the package cannot tell.
inline constexpr int kUnknownNetworkType = 100;

int getApkVersionNo();
/// Hands a downloaded app package to the system's installer.
void installApp(std::string_view path);
/// Opens a web page outside the app.
void jumpUrl(std::string_view url);
/// The process memory in bytes.
uint64_t getMyMemorySize();
/// Whether the soft keyboard is showing.
bool checkSoftInputActive();
void displayLoadingView(bool show);
/// Leaves the distribution channel's kit.
void exitPlatformSDK();
/// Whether the channel's kit has finished starting; true for packages that cannot tell.
bool tpsdkInitComplete();
/// Where `tpsdkInitComplete` remembers a yes; `GameApp` owns it.
struct ChannelKit : Singleton<ChannelKit> {
    bool started = false;
};
/// Restarts the app; ends the game where the package cannot.
void restartGame();
std::string getSystemClipText();
int getNetworkType();

/// The system notification that shows the download's progress.
void createSystemNotification();
void updateSystemNotification(int percent);
void destroySystemNotification();

std::string getPhoneIMEI();
/// The first network interface's hardware address, as "0A-1B-2C-3D-4E-5F".
std::string getDeviceMACAddr();
/// The identity sent at login: serial number and device id, else the hardware address.
std::string getDeviceSerialNo();

}  // namespace MiscUtils
