#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/item_records.h"
#include "gamemain/windows/common/main_bars.h"

/// Every card of the player with its two ways to train.
class GWindowCardTrain : public Screen<UIEventListener, MenuScreen>, public TakesRecord<ItemObject> {
public:
    GWindowCardTrain();

    using Screen::open;
    /// Only an opening with a number, whichever, builds the list anew.
    bool open(int argument, GameScene* scene) override;

private:
    struct Trainee {
        ItemObject card;
        int unifiedIndex = 0;
    };

    void onLoad() override;

    static std::vector<Trainee> trainees();
    void buildList();
    void fillRow(const NodeHandle& row, const Trainee& trainee);
};

/// The two dice that roll a random card.
class GWindowCardRandom : public Screen<UIEventListener, MenuScreen> {
public:
    GWindowCardRandom();

private:
    void onLoad() override;
};
