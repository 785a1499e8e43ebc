#pragma once

#include "gamemain/logic/social/social_records.h"
#include "gamemain/ui/screen.h"

class RowList;

struct GWSlaveList_EventListener : UIEventListener {
    void btnUpLimitCallback();
    void slaveItemCallback(uint64_t slaveUid);
    void slaveItemTaxCallback(uint64_t slaveUid);
    void ownerItemCallback();
    TapSound noSlaveTipItemCallback();
};

/// The player's own page of master and slave: the owner, or else the slaves, or else an invitation.
class GWSlaveList : public Screen<GWSlaveList_EventListener> {
public:
    GWSlaveList();

    using Screen::open;
    bool open(GameScene* scene) override;

private:
    void onLoad() override;
    void fill() override;
    void addOwnerRow(RowList& list);
    void addSlaveRow(RowList& list, const SlaveUnit& slave, int index);
    void addEmptyRow(RowList& list);
};

struct GWTargetSlaveList_EventListener : UIEventListener {
    void btnCloseCallback();
    void btnSlaveRobCallback(uint64_t slaveUid);
};

/// Another owner's slaves, each with a button to fight for him.
class GWTargetSlaveList : public Screen<GWTargetSlaveList_EventListener>,
                          public TakesRecord<TargetSlaveList> {
public:
    GWTargetSlaveList();

private:
    void onLoad() override;
    void fill() override;
};
