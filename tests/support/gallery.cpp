/*
 * Collects pictures of a journey's windows in memory and writes them as PNG files at the end. Each
 * frame's watch keeps the list of open windows and their opening times, from which lookAt decides
 * what to capture. A window has one automatic shot, replaced only by a better one, while named
 * pictures are kept beside it. When pictures are off from the start, watch, lookAt and addNamed
 * capture nothing, so write has nothing to save.
 */
#include "tests/support/gallery.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/clock.h"
#include "hosts/desktop/client.h"
#include "hosts/desktop/window_view.h"
#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"

namespace support {
namespace {

using desktop::WindowView;

constexpr uint32_t kEntranceMs = 500;
/// Ends the name of a picture of a window by itself, which the gallery's index then explains.
constexpr const char* kAloneEnding = "-alone";

// A set variable decides alone, even under ASan; unset, the name of the build folder does.
bool takesPictures() {
    const char* setting = std::getenv("QORVEX_GALLERY");
    return setting ? std::string_view(setting) != "0" : paths::build().filename() != "asan";
}

}  // namespace

Gallery::Gallery(desktop::Client& client) : m_client(client), m_enabled(takesPictures()) {}

void Gallery::watch() {
    if (!m_enabled) return;
    const std::vector<WindowId> open = desktop::openWindows();
    // The binary search needs the open windows in ascending order. Erasing closed ones gives a
    // reopened window a fresh time, while try_emplace keeps the time of one that stayed open.
    std::erase_if(m_open,
                  [&open](const auto& entry) { return !std::ranges::binary_search(open, entry.first); });
    for (const WindowId id : open) m_open.try_emplace(id, Shown{engine::tickCount(), !m_paused});
}

bool Gallery::isEntering(WindowId window) const {
    return engine::tickCount() - m_open.at(window).openedAt < kEntranceMs;
}

bool Gallery::looksBetter(WindowId window) const {
    const auto earlier = m_shots.find(window);
    if (earlier == m_shots.end()) return true;
    const Shot& shot = earlier->second;
    const WindowView view(window);
    const size_t texts = view.countTexts();
    // With 12 texts before, 13 win and 11 lose; 12 again win only if the old shot was taken during
    // the entrance and the pose has changed since.
    return texts > shot.texts || (texts == shot.texts && shot.early && view.pose() != shot.pose);
}

void Gallery::lookAt(WindowId window) {
    if (!m_enabled || m_paused) return;
    watch();
    Picture picture;
    for (const auto& [id, shown] : m_open) {
        // The window asked for may be retaken and needs no wanted mark; the others are taken once,
        // if they opened outside a pause.
        if (id == window ? !looksBetter(id) : !shown.wanted || m_shots.contains(id)) continue;
        if (!picture) picture = capture();
        const WindowView view(id);
        m_shots[id] = {picture, view.countTexts(), view.pose(), isEntering(id)};
    }
}

std::optional<WindowId> Gallery::newest() const {
    const auto found =
        std::ranges::max_element(m_open, {}, [](const auto& entry) { return entry.second.openedAt; });
    return found != m_open.end() && found->second.wanted ? std::optional(found->first) : std::nullopt;
}

void Gallery::lookAtNewest() {
    if (const auto window = newest()) lookAt(*window);
}

bool Gallery::isNewestEntering() const {
    const auto window = newest();
    return m_enabled && window && isEntering(*window);
}

void Gallery::addNamed(WindowId window, std::string_view name) {
    if (m_enabled) m_named[{window, std::string(name)}] = capture();
}

Gallery::Picture Gallery::capture() {
    auto image = m_client.screenshot();
    return image ? std::make_shared<engine::Image>(std::move(*image)) : nullptr;
}

void Gallery::write(std::string_view journey) const {
    // Windows captured together share one picture, so the pointer as key has it encoded once.
    std::map<Picture, std::string> encoded;
    const auto save = [&](WindowId window, const std::string& ending, const Picture& picture) {
        if (!picture) return;
        std::string& png = encoded[picture];
        if (png.empty()) {
            const std::vector<uint8_t> bytes = engine::encodePng(*picture);
            png.assign(bytes.begin(), bytes.end());
        }
        const std::string name = fmt::format("{}-{}{}{}.png", static_cast<int>(window), journey, ending,
                                             m_alone ? kAloneEnding : "");
        writeFile(paths::source() / "build/gallery" / name, png);
    };
    for (const auto& [window, shot] : m_shots) save(window, "", shot.picture);
    for (const auto& [key, picture] : m_named) save(key.first, '-' + key.second, picture);
}

}  // namespace support
