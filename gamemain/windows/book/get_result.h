#pragma once

#include <map>

#include "gamemain/ui/screen.h"

using GWBookGetResult_EventListener = UIEventListener;

/// Fragments fly together into the book that was collected. It is opened with the book's id.
class GWindowBookGetResult : public Screen<GWBookGetResult_EventListener> {
public:
    GWindowBookGetResult();

private:
    void onLoad() override;
    void fill() override;
    void startEffectAni() const;
    /// Starts the piece from where the layout has it, and fades it out after `move`.
    void launchPiece(int tag, const engine::Action& move) const;

    /// By tag.
    std::map<int, engine::Point> m_piecePositions;
};
