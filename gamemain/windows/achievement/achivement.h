#pragma once

#include <optional>

#include "gamemain/ui/screen.h"

struct AchiveDate;

struct GWindowAchivement_EventListener : UIEventListener {
    void btnTitleCallback(int achievementId);
    void btnRewardCallback(int achievementId);
};

/// The five foremost players, and the player's own achievements. The game does not register it.
class GWindowAchivement : public Screen<GWindowAchivement_EventListener> {
public:
    GWindowAchivement();

private:
    void onLoad() override;
    void fill() override;
    void showTopList();
    void showAchievements();
    void fillRow(const NodeHandle& row, const AchiveDate& achievement);
    void bindRow(const NodeHandle& row, const AchiveDate& achievement);

    /// What the rows were built from. They stay, and keep their place, while it holds.
    struct Version {
        int64_t updateTime = 0;
        int title = 0;

        bool operator==(const Version&) const = default;
    };
    std::optional<Version> m_shown;
};
