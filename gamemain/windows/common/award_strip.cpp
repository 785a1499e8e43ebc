/*
 * Lays out a list of awards in one of two panels, chosen by the length of the list. Up to three
 * awards go into slots that exist in the layout and are only moved, shown or hidden; longer lists
 * are built afresh from copies of a cell template. The constructor has to run before the first
 * show(), since it records where the slots stand in the layout.
 */
#include "gamemain/windows/common/award_strip.h"

#include "gamemain/windows/common/award_cell.h"
#include "gamemain/windows/common/scroll_arrows.h"

namespace {

enum Tag {
    kSlotPanel = 1002,
    kFirstSlot = 10020,
    kSlotIcon = 100202,  // These three step by 10 from slot to slot.
    kSlotName = 100203,
    kSlotCount = 100204,

    kStripPanel = 1003,
    kStrip = 10030,
    kScrollLeft = 10032,
    kScrollRight = 10033,
    kCellIcon = 100312,
    kCellName = 100313,
    kCellCount = 100314,
};
/// The room after the last cell, as a share of a cell's width.
constexpr float kEndGap = 0.2f;

}  // namespace

AwardStrip::AwardStrip(const NodeHandle& screen, const NodeHandle& cellTemplate, float gap)
    : m_screen(screen), m_cellTemplate(cellTemplate), m_gap(gap) {
    // Recorded now because fillSlots() moves the slots, and a later list of three needs the
    // original places.
    for (int slot = 0; slot < kSlots; ++slot) m_slotHomes[slot] = screen.node(kFirstSlot + slot).position();
    bindScrollArrows(screen.scrollView(kStrip), screen.button(kScrollLeft), screen.button(kScrollRight),
                     screen.node(kSlotIcon).parent().size().width);
}

void AwardStrip::show(const AwardList& awards) const {
    const bool fitsSlots = awards.size() <= kSlots;
    m_screen.showOnly(fitsSlots ? kSlotPanel : kStripPanel, {kSlotPanel, kStripPanel});
    if (fitsSlots)
        fillSlots(awards);
    else
        fillStrip(awards);
}

void AwardStrip::fillSlots(const AwardList& awards) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        // An entry with id 0 is hidden here but still counts towards the positions, which depend
        // on the list's length.
        const bool filled = slot < std::ssize(awards) && awards[slot].itemId != 0;
        m_screen.node(kFirstSlot + slot).setVisible(filled).setPosition(slotPosition(slot, awards.size()));
        if (!filled) continue;
        // Slot 1 has its icon, name and count at 100212, 100213 and 100214.
        const int step = 10 * slot;
        const AwardCell cell{m_screen.node(kSlotIcon + step), m_screen.label(kSlotName + step),
                             m_screen.label(kSlotCount + step)};
        cell.show(awards[slot]);
    }
}

/// One award stands in the middle, and two leave the middle free.
engine::Point AwardStrip::slotPosition(int slot, size_t awardCount) const {
    if (awardCount == kSlots) return m_slotHomes[slot];
    // In a panel 600 wide with slots of 100, one award goes to 250, and two go to 150 and 350.
    const float slotsFromMiddle = awardCount == 1 ? -0.5f : slot == 0 ? -1.5f : 0.5f;
    const float middle = m_screen.node(kSlotPanel).size().width / 2;
    return {middle + slotsFromMiddle * m_screen.node(kFirstSlot).size().width, m_slotHomes[0].y};
}

void AwardStrip::fillStrip(const AwardList& awards) const {
    const ScrollHandle strip = m_screen.scrollView(kStrip);
    strip.removeAllChildren();
    const float width = m_cellTemplate.size().width;
    float x = m_cellTemplate.position().x;
    for (const AwardItem& award : awards) {
        // An empty entry takes up no room, as x has not moved yet.
        if (award.itemId == 0) continue;
        // With a width of 100, a gap of 0.25 and a start at 0, four cells stand at 25, 150, 275
        // and 400, and the scrolled width becomes 520.
        x += m_gap * width;
        const NodeHandle cell = strip.addCopy(m_cellTemplate).setX(x);
        AwardCell{cell.node(kCellIcon), cell.label(kCellName), cell.label(kCellCount)}.show(award);
        x += width;
    }
    // The offset is reset so that a new list starts at its first cell.
    strip.setScrolledSize({x + kEndGap * width, strip.viewSize().height}).setOffset({0, 0});
}
