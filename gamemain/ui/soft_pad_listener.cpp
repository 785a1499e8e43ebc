/*
 * Passes keyboard signals to one callback, and polls for a closing that came without a signal.
 */
#include "gamemain/ui/soft_pad_listener.h"

#include "engine/input/input_method.h"
#include "gamemain/shared/misc_utils.h"

namespace {
constexpr uint32_t kFramesBetweenChecks = 48;
}

SystemSoftPadListener::SystemSoftPadListener(std::function<void(bool shown)> onChange)
    : m_onChange(std::move(onChange)),
      m_subscription(
          engine::inputMethod().subscribeToKeyboard([this](bool shown) { keyboardChanged(shown); })) {}

void SystemSoftPadListener::onTimerCheck() {
    // Counting comes first so that every call advances it; the platform is asked only on each
    // 48th, and only while the keyboard counts as shown.
    if (++m_frames % kFramesBetweenChecks == 0 && m_shown && !MiscUtils::checkSoftInputActive())
        keyboardChanged(false);
}

void SystemSoftPadListener::keyboardChanged(bool shown) {
    m_onChange(shown);
    m_shown = shown;
}
