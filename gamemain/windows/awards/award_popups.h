#pragma once

#include "gamemain/ui/screen.h"

struct ItemProperty;

/// Shows one thing that the player has received; it is opened with the item's id. An id that it cannot show
/// leaves it as it was.
class AwardPopup : public Screen<> {
protected:
    AwardPopup(const char* name, const char* layout)
        : Screen({.name = name, .layout = layout, .modal = true}) {}

    /// Null for an id without a definition.
    const ItemProperty* awarded() const;
    /// Icon, name, stars and description.
    void showBasics(const ItemProperty& item);

private:
    void onLoad() override;
};

class GWindowAwardCard : public AwardPopup {
public:
    GWindowAwardCard() : AwardPopup("GWindowAwardCard", "awardcard.layout.xml") {}

private:
    void fill() override;
};

/// For equipment and books, and also for other items.
class GWindowAwardEquip : public AwardPopup {
public:
    GWindowAwardEquip() : AwardPopup("GWindowAwardEquip", "awardequip.layout.xml") {}

private:
    void fill() override;
};

class GWindowAwardItem : public AwardPopup {
public:
    GWindowAwardItem() : AwardPopup("GWindowAwardItem", "awarditem.layout.xml") {}

private:
    void fill() override;
};
