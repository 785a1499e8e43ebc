#pragma once

#include <optional>
#include <string>

#include "gamemain/ui/node_handle.h"

struct MissionProperty;

/// A chapter's extra award as screens show it: an item, else experience, else money.
struct ChapterAward {
    /// Nothing for a chapter without one.
    static std::optional<ChapterAward> of(const MissionProperty& chapter);
    /// The same without regard to the item.
    static std::optional<ChapterAward> amountOf(const MissionProperty& chapter);

    void showIcon(const SpriteHandle& icon) const;
    /// The name and the count, as every screen writes them: "Red Tassel x1".
    std::string text() const;

    std::string name;
    int count = 0;
    std::string iconPath;
    int stars = 0;
    bool isItem = false;
};
