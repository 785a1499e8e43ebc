#pragma once

#include <deque>

#include "gamemain/logic/hero/hero_records.h"
#include "gamemain/ui/screen.h"

/// Tells the player of a new level, its award and what it opens. A level-up that comes while one is shown
/// waits for its OK.
class GWindowLevelupBox : public Screen<>, public TakesRecord<LevelUpRecord> {
public:
    GWindowLevelupBox();

    bool open(GameScene* scene) override;
    bool close() override;
    void setUserData(const LevelUpRecord& record) override;

private:
    void onLoad() override;
    void btnConfirmCallback();
    void updateWindowContent() const;

    std::deque<LevelUpRecord> m_waiting;  ///< Oldest first.
};
