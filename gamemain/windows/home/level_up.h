#pragma once

#include "gamemain/logic/hero/hero_records.h"
#include "gamemain/ui/screen.h"

/// Tells the player of a new level, its award and what it opens.
class GWindowLevelupBox : public Screen<>, public TakesRecord<LevelUpRecord> {
public:
    GWindowLevelupBox();

    bool open(GameScene* scene) override;

private:
    void onLoad() override;
    void updateWindowContent() const;
};
