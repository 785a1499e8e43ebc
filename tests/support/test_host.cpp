/*
 * Stands in for the device and notes what is asked of it, in order, so that tests can compare
 * plain texts. The Java and audio recorders hand over their notes through `take`, which also
 * empties them, so each take shows what came since the last one. The console instead keeps its
 * lines until it is cleared. Its texts and levels lie in two parallel lists that change together
 * under one mutex.
 */
#include "tests/support/test_host.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/files/disk.h"
#include "hosts/desktop/system_font.h"

namespace support {

std::vector<std::string> RecordingJava::take() {
    std::vector<std::string> texts;
    // The exchange empties `calls` at once, and the old list lives until the loop ends. A version
    // query is left out of the texts but is removed with the rest.
    for (const engine::JavaCall& call : std::exchange(calls, {})) {
        if (call.method != "getApkVersionNo") texts.push_back(engine::describe(call));
    }
    return texts;
}

// Notes the call before looking for an answer, so a call that finds none is recorded too. An entry
// of another type counts as missing: the default 2010 for "getApkVersionNo" answers `callInt`, but
// `callString` gets nothing.
template <class T>
std::optional<T> RecordingJava::answer(const engine::JavaCall& call) {
    calls.push_back(call);
    const auto entry = answers.find(call.method);
    if (entry == answers.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
}

// Succeeds for every method, as `answers` is consulted only for calls with a result.
bool RecordingJava::callVoid(const engine::JavaCall& call) {
    calls.push_back(call);
    return true;
}

std::optional<int32_t> RecordingJava::callInt(const engine::JavaCall& call) {
    return answer<int32_t>(call);
}

std::optional<std::string> RecordingJava::callString(const engine::JavaCall& call) {
    return answer<std::string>(call);
}

std::vector<std::string> RecordingAudio::take() {
    return std::exchange(m_commands, {});
}

void RecordingAudio::noteMusic(std::string command, bool playing) {
    m_commands.push_back(std::move(command));
    musicPlaying = playing;
}

void RecordingAudio::playMusic(const std::string& path, bool loop) {
    noteMusic("playMusic " + path + (loop ? " loop" : ""), true);
}

void RecordingAudio::setMusicVolume(float volume) {
    m_commands.push_back(fmt::format("setMusicVolume {}", volume));
}

int32_t RecordingAudio::playEffect(const std::string& path, bool loop) {
    m_commands.push_back("playEffect " + path + (loop ? " loop" : ""));
    // Handles count up from 1. An unplayable path is noted as a command but uses up no handle, so
    // the next playable effect gets the number that follows the last one given.
    return unplayable.contains(path) ? kNoEffect : ++m_lastEffect;
}

void RecordingAudio::setEffectVolume(float volume) {
    m_commands.push_back(fmt::format("setEffectVolume {}", volume));
}

TestHost::TestHost() {
    // `TestDevice` builds its files and store from `layout` right after this constructor, so the
    // layout must be complete here. The external folder is named but not made.
    layout = {{m_folder.path("package/")}, m_folder.path("private/"), m_folder.path("external/")};
    ENGINE_CHECK(engine::disk::makeFolder(layout.packages.front()));
    ENGINE_CHECK(engine::disk::makeFolder(layout.writableFolder));
}

void TestHost::addFile(std::string_view name, std::string_view content) {
    // Goes to the temporary package even when a test has put other packages into `layout`.
    writeFile(m_folder.path("package/") + std::string(name), content);
}

std::vector<std::string> TestHost::consoleLines() const {
    const std::lock_guard lock(m_consoleMutex);
    return m_console;
}

std::vector<std::string> TestHost::consoleLines(engine::ConsoleLevel least) const {
    const std::lock_guard lock(m_consoleMutex);
    std::vector<std::string> lines;
    for (size_t i = 0; i < m_console.size(); ++i) {
        // Line i and level i belong together, which holds because both lists are only filled and
        // cleared in pairs under the lock.
        if (m_levels[i] >= least) lines.push_back(m_console[i]);
    }
    return lines;
}

int TestHost::countLogged(std::string_view text) const {
    const auto mentions = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    // Counts lines, not occurrences, so a line that holds the text twice counts once. The search
    // runs on a copy, after the lock is released.
    return static_cast<int>(std::ranges::count_if(consoleLines(), mentions));
}

void TestHost::clearConsole() {
    const std::lock_guard lock(m_consoleMutex);
    m_console.clear();
    m_levels.clear();
}

std::string TestHost::fontFile() {
    return desktop::kSystemFont;
}

void TestHost::writeConsole(std::string_view line, engine::ConsoleLevel level) {
    const std::lock_guard lock(m_consoleMutex);
    m_console.emplace_back(line);
    m_levels.push_back(level);
    // The lock is still held here and is not recursive, so nothing below this call may write to or
    // read this console on the same thread.
    Host::writeConsole(line, level);
}

}  // namespace support
