#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/item_records.h"

/// Every card of the player with its two ways to train.
class GWindowCardTrain : public Screen<>, public TakesRecord<ItemObject> {
public:
    GWindowCardTrain();

    bool open(GameScene* scene) override;
    /// Only an opening with a number, whichever, builds the list anew.
    bool open(int argument, GameScene* scene) override;

private:
    struct Trainee {
        ItemObject card;
        int unifiedIndex = 0;
    };

    void onLoad() override;
    void fill() override;

    static std::vector<Trainee> trainees();
    void buildList();
    void fillRow(const NodeHandle& row, const Trainee& trainee);
};

/// The two dice that roll a random card.
class GWindowCardRandom : public Screen<> {
public:
    GWindowCardRandom();

    using GameWindow::open;
    bool open(GameScene* scene) override;

private:
    void onLoad() override;
    void fill() override;
};
