/*
 * Declares the page of the current instance: fill() draws the tiles through showUnits(), then
 * hands the next unit, if there is one, to showNextUnit().
 */
#pragma once

#include "gamemain/data/instance_table.h"
#include "gamemain/logic/instance/instance_logic.h"
#include "gamemain/ui/screen.h"

struct GWInstanceDetail_EventListener : UIEventListener {
    void btnMapIconCallback(int index);
    TapSound btnClearOutCallback() { return TapSound::None; }
};

/// The ten units of the current instance, and what the next of them gives.
class GWindowInstanceDetail : public Screen<GWInstanceDetail_EventListener> {
public:
    GWindowInstanceDetail()
        : Screen({.name = "GWindowInstanceDetail", .layout = "instancedetail.layout.xml"}) {}

private:
    void onLoad() override;
    void fill() override;
    void showUnits() const;
    void showNextUnit(const InstanceUnit& unit) const;
    // firstTag is the tag of the drop's icon; its other nodes follow directly.
    void showDrop(int firstTag, const CarbonAward::AwardItem& drop) const;
};
