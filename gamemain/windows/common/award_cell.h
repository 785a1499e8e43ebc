#pragma once

#include <string_view>

#include "gamemain/shared/award_item.h"
#include "gamemain/ui/node_handle.h"

/// Shows an item's icon, or the empty one for id 0, in a picture or a button, which keeps its size. The card
/// and number widgets also get the frame of the item's stars.
void showItemIcon(const NodeRef& icon, int itemId);

/// Sets a text that keeps the layout's font size up to six characters, and beyond that the width of six.
void setShrinkingText(const LabelHandle& label, std::string_view text);

/// The three nodes that show one award.
///
///     AwardCell{row.node(kIcon), row.label(kName), row.label(kCount)}.show(award);
struct AwardCell {
    /// The count reads "*3". An unknown item has no name.
    void show(const AwardItem& award) const;

    NodeHandle icon;
    LabelHandle name;
    LabelHandle count;
    /// Off where names stand side by side and must keep one size.
    bool shrinksName = true;
};
