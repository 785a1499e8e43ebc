#pragma once

#include <memory>

#include "engine/platform/audio.h"

namespace desktop {

/// Sound through SDL's mixer; silence, with a console line, where no device opens.
std::unique_ptr<engine::Audio> openAudioDevice();

}  // namespace desktop
