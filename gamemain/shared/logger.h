#pragma once

#include <atomic>
#include <initializer_list>
#include <string>
#include <string_view>

#include "gamemain/shared/log_format.h"
#include "gamemain/shared/singleton.h"

enum LogLevel : int {
    LOG_TRACE = 1,   ///< packet traffic and fine traces
    LOG_INFO = 3,    ///< normal events
    LOG_WARN = 10,   ///< unreadable files, failed downloads, odd states
    LOG_ERROR = 15,  ///< bad data, failed HTTP answers, stalls
};

/// The diagnostic log: every line goes to the console, and from the file level up to "client.log" as well.
/// Any thread may log. Never pass it a password, a key or any other secret.
class Logger : public Singleton<Logger> {
public:
    /// Empties the log file in `folder`, which ends in "/". With an empty path there is no file.
    explicit Logger(std::string folder);

    /// Writes one line; with no logger alive it reaches the console only. Prefer `logInfo` and its kin.
    static void log(LogLevel level, std::string_view format, std::initializer_list<LogValue> values);

    void setFileLogLevel(int level) { m_fileLevel = level; }

private:
    bool createLogFile() const;
    bool createLogDir() const;
    bool writeLogToFile(std::string_view text) const;

    const std::string m_folder;
    const std::string m_path;
    std::atomic<int> m_fileLevel = LOG_ERROR + 1;
};

// The formats are printf's, checked at compile time: "%d" takes any integer, bool or enum, whatever its
// width and sign; "%s" takes std::string, std::string_view or a literal; "%f" takes float or double.

template <class... Args>
void logTrace(LogFormat<Args...> format, const Args&... args) {
    Logger::log(LOG_TRACE, format.text(), {LogValue(args)...});
}

template <class... Args>
void logInfo(LogFormat<Args...> format, const Args&... args) {
    Logger::log(LOG_INFO, format.text(), {LogValue(args)...});
}

template <class... Args>
void logWarn(LogFormat<Args...> format, const Args&... args) {
    Logger::log(LOG_WARN, format.text(), {LogValue(args)...});
}

template <class... Args>
void logError(LogFormat<Args...> format, const Args&... args) {
    Logger::log(LOG_ERROR, format.text(), {LogValue(args)...});
}

/// Writes a line to the console and never to the file.
template <class... Args>
void logConsole(LogFormat<Args...> format, const Args&... args) {
    Logger::log(LogLevel{}, format.text(), {LogValue(args)...});
}
