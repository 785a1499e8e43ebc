#include "gamemain/shared/logger.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <limits>

#include "engine/files/disk.h"
#include "engine/platform/clock.h"
#include "engine/platform/console.h"
#include "engine/platform/utf8.h"

namespace {

constexpr size_t kLongestLine = 16384;

engine::ConsoleLevel consoleLevel(LogLevel level) {
    if (level >= LOG_ERROR) return engine::ConsoleLevel::Error;
    return level >= LOG_WARN ? engine::ConsoleLevel::Warning : engine::ConsoleLevel::Info;
}

std::string timeStamp() {
    using namespace std::chrono;
    const int64_t now = engine::wallTime();
    // time_t has 32 bits on a phone's processor, and they end in 2038. The zone's offset is read at the
    // nearest moment that it holds, and the date and time are counted from the whole value.
    const auto held = static_cast<std::time_t>(std::clamp<int64_t>(
        now, std::numeric_limits<std::time_t>::min(), std::numeric_limits<std::time_t>::max()));
    std::tm local{};
    localtime_r(&held, &local);
    const sys_seconds instant{seconds(now + local.tm_gmtoff)};
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss time{instant - day};
    return formatText("%02u/%02u/%04d %02d:%02d:%02d    ", unsigned(date.month()), unsigned(date.day()),
                      int(date.year()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

Logger::Logger(std::string folder) : m_folder(std::move(folder)), m_path(m_folder + "client.log") {
    if (!m_folder.empty()) createLogFile();
}

void Logger::log(LogLevel level, std::string_view format, std::initializer_list<LogValue> values) {
    const std::string line = tryFormat(format, values).value_or(std::string(format));
    const std::string_view text = engine::utf8::cutToBytes(line, kLongestLine);
    engine::consoleLine(text, consoleLevel(level));
    if (exists() && level >= instance().m_fileLevel) instance().writeLogToFile(text);
}

bool Logger::createLogFile() const {
    if (std::ofstream(m_path, std::ios::binary)) return true;
    createLogDir();
    return std::ofstream(m_path, std::ios::binary).good();
}

bool Logger::createLogDir() const {
    return engine::disk::makeFolder(m_folder);
}

// The file is opened for each line: a crash loses nothing, and the first-install set-up may wipe the folder.
bool Logger::writeLogToFile(std::string_view text) const {
    if (m_folder.empty()) return false;
    std::ofstream file(m_path, std::ios::binary | std::ios::app);
    if (!file && createLogFile()) file.open(m_path, std::ios::binary | std::ios::app);
    file << timeStamp() + std::string(text) + "\r\n" << std::flush;
    return file.good();
}
