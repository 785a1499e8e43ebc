#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/files/files.h"
#include "engine/files/key_value_store.h"
#include "engine/platform/host.h"
#include "tests/support/temp_folder.h"

namespace support {

/// A Java side that notes every call and answers from a table.
class RecordingJava : public engine::JavaBridge {
public:
    /// By method name. A method with a result is missing unless it stands here.
    std::map<std::string, engine::JavaValue> answers{{"getApkVersionNo", 2010}};
    std::vector<engine::JavaCall> calls;

    /// The calls since the last take, as texts such as "jumpUrl(http://a)", but for "getApkVersionNo".
    std::vector<std::string> take();

    bool callVoid(const engine::JavaCall& call) override;
    std::optional<int32_t> callInt(const engine::JavaCall& call) override;
    std::optional<std::string> callString(const engine::JavaCall& call) override;

private:
    template <class T>
    std::optional<T> answer(const engine::JavaCall& call);
};

/// An audio back end that notes every command.
class RecordingAudio : public engine::Audio {
public:
    bool musicPlaying = false;
    /// Effects of these paths cannot be played.
    std::set<std::string> unplayable;

    /// The commands since the last take, such as "playMusic sound/a.mp3 loop" and "stopEffect 2".
    std::vector<std::string> take();

    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override { noteMusic("pauseMusic", false); }
    void resumeMusic() override { noteMusic("resumeMusic", true); }
    void stopMusic() override { noteMusic("stopMusic", false); }
    bool isMusicPlaying() override { return musicPlaying; }
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& path) override { m_commands.push_back("preloadEffect " + path); }
    int32_t playEffect(const std::string& path, bool loop) override;
    void stopEffect(int32_t handle) override { m_commands.push_back("stopEffect " + std::to_string(handle)); }
    void stopAllEffects() override { m_commands.emplace_back("stopAllEffects"); }
    void setEffectVolume(float volume) override;
    void end() override { noteMusic("end", false); }

private:
    void noteMusic(std::string command, bool playing);

    std::vector<std::string> m_commands;
    int32_t m_lastEffect = 0;
};

/// A host over temporary folders that records what the client asks of it. It makes no part of the engine.
class TestHost : public engine::Host {
public:
    TestHost();

    /// Change these before the engine's files are made. The first package is a temporary folder.
    engine::StorageLayout layout;
    std::optional<engine::SecretKey> key = engine::SecretKey{1, 2, 3};
    std::string serial;
    bool keyboardOpen = false;

    /// Puts a file into the package.
    void addFile(std::string_view name, std::string_view content);
    const TempFolder& folder() const { return m_folder; }

    /// The console's lines so far; a message box is the line "title: text".
    std::vector<std::string> consoleLines() const;
    /// Those of at least that level.
    std::vector<std::string> consoleLines(engine::ConsoleLevel least) const;
    /// How many of them contain the text.
    int countLogged(std::string_view text) const;
    void clearConsole();

    engine::StorageLayout storage() override { return layout; }
    RecordingJava& java() override { return m_java; }
    RecordingAudio& audio() override { return m_audio; }
    std::string fontFile() override;
    std::string serialNumber() override { return serial; }
    std::optional<engine::SecretKey> secretKey() override { return key; }
    void setKeyboardOpen(bool open) override { keyboardOpen = open; }
    void writeConsole(std::string_view line, engine::ConsoleLevel level) override;

private:
    TempFolder m_folder;
    RecordingJava m_java;
    RecordingAudio m_audio;
    mutable std::mutex m_consoleMutex;
    std::vector<std::string> m_console;
    std::vector<engine::ConsoleLevel> m_levels;
};

/// The test host with the file lookup and the key-value store: all that a test of data needs.
class TestDevice : public TestHost {
    engine::Files m_files{layout};
    engine::KeyValueStore m_store{layout.writableFolder, key};
};

}  // namespace support
