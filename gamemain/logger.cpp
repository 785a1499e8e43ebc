/*
 * Formats a line, cuts it to a byte limit and prints it on the console, then appends it to
 * `client.log` if a logger exists and the level reaches its threshold. With an empty folder name
 * no file is made.
 */
#include "gamemain/logger.h"

#include <ctime>
#include <fstream>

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
    const std::time_t now = engine::wallTime();
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_mon` counts from 0 and `tm_year` from 1900: 2 and 124 print as month 03 of 2024.
    return formatText("%02d/%02d/%04d %02d:%02d:%02d    ", local.tm_mon + 1, local.tm_mday,
                      local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

Logger::Logger(std::string folder) : m_folder(std::move(folder)), m_path(m_folder + "client.log") {
    if (!m_folder.empty()) createLogFile();
}

void Logger::log(LogLevel level, std::string_view format, std::initializer_list<LogValue> values) {
    // When the values can't be formatted, the bare format is logged instead of nothing.
    const std::string line = tryFormat(format, values).value_or(std::string(format));
    const std::string_view text = engine::utf8::cutToBytes(line, kLongestLine);
    engine::consoleLine(text, consoleLevel(level));
    if (exists() && level >= instance().m_fileLevel) instance().writeLogToFile(text);
}

bool Logger::createLogFile() const {
    // Opening without `app` empties the file, so a log starts anew here. The folder is made only
    // after a first failure.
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
    // Append mode creates a missing file but not a missing folder, so a failure here goes through
    // `createLogFile` before the second try.
    if (!file && createLogFile()) file.open(m_path, std::ios::binary | std::ios::app);
    file << timeStamp() + std::string(text) + "\r\n" << std::flush;
    return file.good();
}
