#pragma once

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/host.h"
#include "hosts/desktop/channel_kits.h"
#include "hosts/desktop/desktop_java.h"

namespace desktop {

/// Resident memory without shared libraries, which is close to what a phone charges an app with. The
/// host's answer to the Java side's question for the process memory.
int32_t processMemoryKilobytes();

/// A phone, played by a computer. All that the client writes lies in one home folder: "private/" and
/// "external/" are the app's two folders, and "keystore/" holds the key for secrets.
class DesktopHost : public engine::Host {
public:
    static constexpr int32_t kPackageVersion = 2010;
    static constexpr int32_t kNetworkType = 100;

    /// It is silent until it is given an audio back end.
    DesktopHost(const std::vector<std::string>& packages, const std::string& home);

    /// Set these before the game starts. The console's listener may be called from any thread.
    std::function<void(std::string_view line)> onConsole;
    /// Without a listener, every console line goes to this file from now on, marked with its level, and only
    /// the notices to the standard error as well. False when the file cannot be written.
    bool setConsoleFile(const std::string& path);
    void setAudio(std::shared_ptr<engine::Audio> audio) { m_audio = std::move(audio); }

    ChannelKits& kits() { return m_kits; }
    bool isKeyboardOpen() const { return m_keyboardOpen; }
    /// Whether the game has asked for a restart since the last call.
    bool takeRestartRequest() { return m_restartRequested.exchange(false); }

    engine::StorageLayout storage() override { return m_storage; }
    DesktopJava& java() override { return m_java; }
    engine::Audio& audio() override { return *m_audio; }
    std::string fontFile() override;
    std::optional<engine::SecretKey> secretKey() override;
    void returnFreedMemory() override;
    void setKeyboardOpen(bool open) override { m_keyboardOpen = open; }
    void writeConsole(std::string_view line, engine::ConsoleLevel level) override;

private:
    void defineGameUtil();

    std::string m_home;
    engine::StorageLayout m_storage;
    DesktopJava m_java;
    ChannelKits m_kits{m_java};
    std::shared_ptr<engine::Audio> m_audio = std::make_shared<engine::SilentAudio>();
    bool m_keyboardOpen = false;
    std::atomic<bool> m_restartRequested = false;
    std::mutex m_consoleMutex;
    std::ofstream m_consoleFile;
};

}  // namespace desktop
