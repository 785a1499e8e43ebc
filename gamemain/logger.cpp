#include "gamemain/logger.h"

#include <ctime>
#include <fstream>

#include <fmt/printf.h>

#include "engine/files/disk.h"
#include "engine/platform/clock.h"
#include "engine/platform/console.h"
#include "engine/platform/utf8.h"

namespace {

constexpr size_t kLongestLine = 16384;

/// Formats one value; `flags` is what stood between its '%' and its conversion letter.
std::string formatValue(std::string_view flags, char letter, const LogValue& value) {
    std::string conversion = '%' + std::string(flags.substr(0, flags.find_first_of("lhz")));
    const bool isHex = letter == 'x' || letter == 'X';
    conversion += value.kind == LogValue::Kind::Unsigned && !isHex ? 'u'
                  : value.kind == LogValue::Kind::Signed && !isHex ? 'd'
                                                                   : letter;
    switch (value.kind) {
    case LogValue::Kind::Signed: return fmt::sprintf(conversion, static_cast<int64_t>(value.integer));
    case LogValue::Kind::Unsigned: return fmt::sprintf(conversion, value.integer);
    case LogValue::Kind::Real: return fmt::sprintf(conversion, value.real);
    case LogValue::Kind::Text: break;
    }
    return flags.empty() ? std::string(value.text) : fmt::sprintf(conversion, std::string(value.text));
}

std::string formatLine(std::string_view format, std::initializer_list<LogValue> values) {
    std::string line;
    const LogValue* value = values.begin();
    for (size_t at = 0; at < format.size(); ++at) {
        const size_t letter = format[at] == '%' ? findLogConversion(format, at) : format.size();
        if (letter == format.size()) {
            line += format[at];
            continue;
        }
        if (format[letter] == '%') {
            line += '%';
        } else if (value != values.end()) {
            line += formatValue(format.substr(at + 1, letter - at - 1), format[letter], *value++);
        }
        at = letter;
    }
    return line;
}

std::string timeStamp() {
    const std::time_t now = engine::wallTime();
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::sprintf("%02d/%02d/%04d %02d:%02d:%02d    ", local.tm_mon + 1, local.tm_mday,
                        local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

Logger::Logger(std::string folder) : m_folder(std::move(folder)), m_path(m_folder + "client.log") {
    if (!m_folder.empty()) createLogFile();
}

void Logger::log(LogLevel level, std::string_view format, std::initializer_list<LogValue> values) {
    const std::string line = formatLine(format, values);
    const std::string_view text = engine::utf8::cutToBytes(line, kLongestLine);
    engine::consoleLine(text);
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
