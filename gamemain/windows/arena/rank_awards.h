#pragma once

#include <string>
#include <vector>

#include "gamemain/logic/arena/rank_award.h"
#include "gamemain/ui/screen.h"

/// "7*Gold Ingots" for experience, money and gold; the name alone for any other item.
std::string rankAwardText(const AwardItem& award);

/// A modal table of rank ranges with the first three awards of each.
class RankAwardTable : public Screen<> {
protected:
    using Describe = std::string (*)(const AwardItem& award);

    RankAwardTable(std::string_view name, std::string_view layout);

    /// The first range stands on top.
    void showRanges(std::vector<ArenaRankAward> ranges, Describe describe);

private:
    void onLoad() override;
};

/// What the arena's own rank award holds.
class GWindowArenaRankAward : public RankAwardTable {
public:
    GWindowArenaRankAward() : RankAwardTable("GWindowArenaRankAward", "arenarankaward.layout.xml") {}

private:
    void fill() override;
};

/// What the athletics activity gives.
class GWindowAthleticsAward : public RankAwardTable {
public:
    GWindowAthleticsAward() : RankAwardTable("GWindowAthleticsAward", "AthleticsAward.layout.xml") {}

private:
    void fill() override;
};
