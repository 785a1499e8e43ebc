#pragma once

#include <cstdint>

#include "gamemain/logic/hero/stored_item.h"
#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/item_records.h"

struct GWItemDetail_EventListener : ListenerOf<class GWindowItemDetail> {
    void btnSellCallback();
    void btnUseCallback();
    void btnComposeCallback();
};

/// A stack of the item bag. It is opened with the item id; its record is the position in the bag.
class GWindowItemDetail : public Screen<GWItemDetail_EventListener>, public TakesRecord<int32_t> {
public:
    GWindowItemDetail();

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    StoredItem shown() const { return {{HERO_FIELD_ITEM, getUserData()}, openArgument()}; }

    float m_sellButtonX = 0;
};

struct GWEquipDetail_EventListener : ListenerOf<class GWindowEquipDetail> {
    void btnSellCallback();
    TapSound btnIntensifyCallback();
    void btnChangeEquipCallback();
    void btnUpgradeCallback();
};

/// A piece of equipment or a book, in the bag or worn. It is opened with a unified index.
class GWindowEquipDetail : public Screen<GWEquipDetail_EventListener>, public TakesRecord<int32_t> {
public:
    GWindowEquipDetail();
    using Screen::open;
    bool open(int unifiedIndex, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void showAttributes() const;

    StoredItem m_shown;
    /// As it was at the opening.
    ItemObject m_piece;
    bool m_inUse = false;
};

using GWDetailInfo_EventListener = UIEventListener;

/// A page of explanations, all of which is in its layout.
class GWindowDetailInfo : public Screen<GWDetailInfo_EventListener> {
public:
    GWindowDetailInfo();

private:
    void onLoad() override;
};
