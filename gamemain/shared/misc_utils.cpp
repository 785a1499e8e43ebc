#include "gamemain/shared/misc_utils.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/files/disk.h"
#include "engine/platform/clock.h"
#include "engine/platform/utf8.h"
#include "engine/text/fonts.h"
#include "gamemain/data/l10n.h"

namespace MiscUtils {
namespace {

constexpr TextId kTenThousands{26};
constexpr TextId kHundredMillions{28};
constexpr TextId kCountless{29};

constexpr uint64_t kTenThousand = 10'000;
constexpr uint64_t kHundredMillion = 100'000'000;
constexpr uint64_t kLargestPlainAmount = 99'999;
constexpr size_t kLongestMoneyText = 127;

std::string moneyText(uint64_t amount) {
    if (amount >= std::numeric_limits<uint32_t>::max()) return localized(kCountless);
    if (amount >= kHundredMillion) return localized(kHundredMillions, amount / kHundredMillion);
    if (amount > kLargestPlainAmount) return localized(kTenThousands, amount / kTenThousand);
    return std::to_string(amount);
}

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

/// Where the character with that index starts; the text's size when it has fewer.
size_t offsetOfCharacter(std::string_view text, int index) {
    size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) offset += utf8_getCharByteLength(text[offset]);
    return std::min(offset, text.size());
}

}  // namespace

std::string printMoneyString(uint64_t amount) {
    return std::string(engine::utf8::cutToBytes(moneyText(amount), kLongestMoneyText));
}

engine::Size calcStringRenderSize(std::string_view text, std::string_view fontName, float fontSize) {
    return engine::measureText(text, fontName, fontSize);
}

int utf8_calcCharCount(std::string_view text) {
    return 2 * utf8_calcCharCountPure(text) -
           static_cast<int>(std::count_if(text.begin(), text.end(), isAscii));
}

int utf8_calcCharCountPure(std::string_view text) {
    return static_cast<int>(std::ssize(text) -
                            std::count_if(text.begin(), text.end(), engine::utf8::isContinuation));
}

int utf8_getCharByteLength(char firstByte) {
    constexpr int kLongestSequence = 6;
    if (isAscii(firstByte)) return 1;
    return std::clamp(std::countl_one(static_cast<unsigned char>(firstByte)), 2, kLongestSequence);
}

std::string utf8_substring(std::string_view text, int from, int to) {
    if (from >= to) return {};
    const size_t start = offsetOfCharacter(text, from);
    return std::string(text.substr(start, offsetOfCharacter(text, to) - start));
}

int getRandomNumFromRange(int low, int high) {
    if (high < low) return low;
    return static_cast<int>(low + engine::randomNumber() % (int64_t{high} - low + 1));
}

bool createDir(const std::string& path) {
    return engine::disk::makeFolder(path);
}

bool deleteDir(const std::string& path) {
    return engine::disk::removeFolder(path);
}

bool deleteFile(const std::string& path) {
    return engine::disk::removeFile(path);
}

bool writeFile(const std::string& path, std::string_view data) {
    return engine::disk::write(path, data);
}

bool renameFile(const std::string& from, const std::string& to) {
    return engine::disk::rename(from, to);
}

bool isExistFile(const std::string& path) {
    return engine::disk::isFile(path);
}

uint64_t getFileSize(const std::string& path) {
    return engine::disk::fileSize(path).value_or(0);
}

}  // namespace MiscUtils
