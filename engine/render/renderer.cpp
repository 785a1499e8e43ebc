/*
 * Connects the recording of a frame, which needs no GL, with the device that draws it. The device
 * is made at the first `endFrame` and dropped when the context changes, so the settings that must
 * outlive it are kept here.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/render/gl_device.h"

namespace engine {

// Both are defined where `GlDevice` is complete, as `unique_ptr` needs its destructor.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

DrawList& Renderer::beginFrame(Size screenSize) {
    m_viewport = m_hostViewport.value_or(Viewport{0, 0, static_cast<int>(std::lround(screenSize.width)),
                                                  static_cast<int>(std::lround(screenSize.height))});
    m_list.reset(screenSize, m_viewport.size());
    return m_list;
}

void Renderer::endFrame() {
    if (!m_device) {
        m_device = std::make_unique<GlDevice>();
        // Passes on a budget that may have been set before there was a device.
        m_device->setTextureBudget(m_textureBudget);
    }
    m_device->draw(m_list, m_viewport);
}

void Renderer::contextRebuilt() {
    m_device.reset();
}

Image Renderer::readFrame() const {
    return GlDevice::read(m_viewport);
}

void Renderer::setTextureBudget(size_t bytes) {
    m_textureBudget = bytes;
    if (m_device) m_device->setTextureBudget(bytes);
}

void Renderer::purgeUndrawnTextures() {
    if (m_device) m_device->dropUndrawnTextures();
}

size_t Renderer::textureBytes() const {
    return m_device ? m_device->textureBytes() : 0;
}

}  // namespace engine
