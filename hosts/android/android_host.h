#pragma once

#include "engine/platform/host.h"
#include "hosts/android/java_audio.h"

namespace android {

/// The phone, reached through the app's `Device` class and the system's own libraries.
class AndroidHost : public engine::Host {
public:
    explicit AndroidHost(engine::JavaBridge& java);

    /// Tells the app that the game has ended.
    void finish();

    engine::StorageLayout storage() override;
    engine::JavaBridge& java() override { return m_java; }
    engine::Audio& audio() override { return m_audio; }
    std::string fontFile() override { return ask("getFontFile"); }
    std::string serialNumber() override;
    std::string trustedCertificates() override { return ask("getCertificateFile"); }
    std::optional<engine::SecretKey> secretKey() override;
    void setKeyboardOpen(bool open) override;
    void showMessageBox(std::string_view title, std::string_view text) override;
    void writeConsole(std::string_view line, engine::ConsoleLevel level) override;
    void writeFatal(std::string_view line) override;

private:
    using WriteLog = int(int priority, const char* tag, const char* text);

    /// The answer of one of the `Device` class's getters; empty when it is missing.
    std::string ask(const char* method);
    void writeLog(int priority, std::string_view line);

    engine::JavaBridge& m_java;
    JavaAudio m_audio;
    WriteLog* m_writeLog;
};

}  // namespace android
