/*
 * Connects the engine to an Android phone. Paths, the key, the keyboard and message boxes go
 * through the Java `Device` class, while the log and the serial number use functions looked up in
 * the system's native libraries. A getter without an answer yields an empty string, so callers
 * must expect empty paths.
 */
#include "hosts/android/android_host.h"

#include <array>

#include <dlfcn.h>

#include "engine/files/secret_box.h"
#include "engine/platform/console.h"

namespace android {
namespace {

constexpr const char* kDevice = "com/qorvex/engine/Device";
constexpr const char* kLogTag = "qorvex";
constexpr int kLogInfo = 4;
constexpr int kLogWarn = 5;
constexpr int kLogError = 6;
constexpr int kLogFatal = 7;
// Android's limit for a property's value, closing zero included. The system function is not told
// the buffer's size, so this must not be made smaller.
constexpr size_t kPropertyCapacity = 92;

/// A function of one of Android's own libraries, or null on any other system. Looking it up at run time
/// keeps this file the same on a phone and under a desktop's Java.
template <class Function>
Function* systemFunction(const char* library, const char* name) {
    // The library is not closed again, because the function has to stay valid: the host keeps the
    // log's for its whole life.
    void* handle = dlopen(library, RTLD_NOW);
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

}  // namespace

AndroidHost::AndroidHost(engine::JavaBridge& java)
    : m_java(java), m_audio(java), m_writeLog(systemFunction<WriteLog>("liblog.so", "__android_log_write")) {}

std::string AndroidHost::ask(const char* method) {
    return m_java.callString({kDevice, method}).value_or("");
}

void AndroidHost::finish() {
    m_java.callVoid({kDevice, "finish"});
}

engine::StorageLayout AndroidHost::storage() {
    return {{ask("getPackagePath")}, ask("getPrivateFolder"), ask("getExternalFolder")};
}

std::string AndroidHost::serialNumber() {
    // Filled with zeros, so the result is an empty string if the function cannot be found.
    std::array<char, kPropertyCapacity> value{};
    if (auto* getProperty = systemFunction<int(const char*, char*)>("libc.so", "__system_property_get")) {
        getProperty("ro.serialno", value.data());
    }
    return value.data();
}

std::optional<engine::SecretKey> AndroidHost::secretKey() {
    return engine::secret_box::keyFromHex(ask("getSecretKey"));
}

void AndroidHost::setKeyboardOpen(bool open) {
    m_java.callVoid({kDevice, "setKeyboardOpen", {open ? 1 : 0}});
}

void AndroidHost::showMessageBox(std::string_view title, std::string_view text) {
    Host::showMessageBox(title, text);
    m_java.callVoid({kDevice, "showMessageBox", {std::string(title), std::string(text)}});
}

void AndroidHost::writeConsole(std::string_view line, engine::ConsoleLevel level) {
    switch (level) {
    case engine::ConsoleLevel::Info: writeLog(kLogInfo, line); break;
    // Android's log has no priority for notices, so they go out as warnings.
    case engine::ConsoleLevel::Warning:
    case engine::ConsoleLevel::Notice: writeLog(kLogWarn, line); break;
    case engine::ConsoleLevel::Error: writeLog(kLogError, line); break;
    }
}

void AndroidHost::writeFatal(std::string_view line) {
    writeLog(kLogFatal, line);
}

void AndroidHost::writeLog(int priority, std::string_view line) {
    if (m_writeLog) {
        // The function expects a closing zero, which a view need not have, so the line is copied
        // into a string that lives until the call returns.
        m_writeLog(priority, kLogTag, std::string(line).c_str());
    } else {
        engine::writeStandardError(line);
    }
}

}  // namespace android
