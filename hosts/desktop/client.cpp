#include "hosts/desktop/client.h"

#include <filesystem>

#include "engine/files/disk.h"
#include "engine/platform/console.h"
#include "gamemain/app/app_delegate.h"
#include "hosts/desktop/display.h"
#include "hosts/desktop/mixer_audio.h"
#include "hosts/desktop/window_input.h"

namespace desktop {
namespace {

engine::Size screenOf(const ClientOptions& options) {
    return {static_cast<float>(options.width), static_cast<float>(options.height)};
}

}  // namespace

Client::Client(ClientOptions options)
    : m_options(std::move(options)), m_host(m_options.packages, m_options.home) {}

Client::~Client() {
    stop();
}

bool Client::start() {
    stop();
    if (!m_options.headless) {
        m_display = Display::open(screenOf(m_options), Display::Mode::Window);
        if (!m_display) return false;
        m_input = std::make_unique<WindowInput>(*m_display, m_host);
        m_host.setAudio(openAudioDevice());
    }
    m_engine = std::make_unique<engine::Engine>(screenOf(m_options), m_display.get());
    m_engine->launch(m_options.application ? m_options.application() : std::make_unique<AppDelegate>());
    if (onLaunched) onLaunched();
    return true;
}

void Client::stop() {
    m_engine.reset();
    if (!m_options.headless) m_host.setAudio(std::make_shared<engine::SilentAudio>());
    m_input.reset();
    m_display.reset();  // The engine's textures go with the context.
}

engine::Engine& Client::engine() {
    ENGINE_CHECK(m_engine);
    return *m_engine;
}

bool Client::frame() {
    if (!isRunning()) return false;
    const bool closed = m_input && !m_input->deliver(*m_engine);
    if (!closed && !m_engine->isInBackground()) m_engine->frame();

    if (m_host.takeRestartRequest() && !closed) {
        start();
    } else if (closed || m_engine->hasEnded()) {
        stop();
    }
    return isRunning();
}

void Client::waitForNextFrame() {
    if (isRunning()) m_pacer.wait(std::chrono::duration<double>(m_engine->frameInterval()));
}

std::optional<engine::Image> Client::screenshot() {
    if (!m_display) m_display = Display::open(screenOf(m_options), Display::Mode::Offscreen);
    return m_display ? m_display->capture(engine()) : std::nullopt;
}

bool Client::saveScreenshot(const std::string& path) {
    const auto image = screenshot();
    if (!image) return false;
    const std::vector<uint8_t> png = engine::encodePng(*image);
    engine::disk::makeFolders(std::filesystem::path(path).parent_path());
    if (!png.empty() && engine::disk::write(path, std::string(png.begin(), png.end()))) return true;
    engine::consoleWarning("cannot write {}", path);
    return false;
}

}  // namespace desktop
