#pragma once

#include <array>

#include "gamemain/shared/award_item.h"
#include "gamemain/ui/node_handle.h"

/// The award list of the result screens, whose layouts all tag it alike: up to three awards stand in fixed
/// slots, and more in a strip that scrolls sideways.
///
///     m_awards = AwardStrip(root(), detachTemplate(AwardStrip::kCellTemplate));  // in onLoad
///     m_awards.show(awards);                                                     // in fill
class AwardStrip {
public:
    static constexpr int kCellTemplate = 10031;

    AwardStrip() = default;
    /// `gap` is the room before each cell of the strip, as a share of a cell's width.
    AwardStrip(const NodeHandle& screen, const NodeHandle& cellTemplate, float gap = 0.25f);

    void show(const AwardList& awards) const;

private:
    static constexpr int kSlots = 3;

    void fillSlots(const AwardList& awards) const;
    engine::Point slotPosition(int slot, size_t awardCount) const;
    void fillStrip(const AwardList& awards) const;

    NodeHandle m_screen;
    NodeHandle m_cellTemplate;
    float m_gap = 0;
    std::array<engine::Point, kSlots> m_slotHomes;
};
