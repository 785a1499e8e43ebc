#pragma once

#include <cstdint>

#include "gamemain/ui/screen.h"
#include "gamemain/ui/tips.h"

/// The tip: shows an amount, an item or a short text for a second and a half. It is opened with a `TipMode`.
class GWindowMsgTip : public Screen<>, public TakesRecord<TipContent> {
public:
    GWindowMsgTip();

    using Screen::open;
    bool open(int mode, GameScene* scene) override;
    /// When it was last shown, also where it was shown again while it stood, as a second tap that earns the
    /// same word shows it.
    uint32_t openedAt() const { return m_openedAt; }

private:
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    void showNodesOf(int mode) const;
    void showContent(int mode) const;
    void keepClearOfBoxButtons() const;

    float m_restingY = 0;
    uint32_t m_openedAt = 0;
    bool m_notified = false;
};
