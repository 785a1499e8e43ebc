#pragma once

#include <vector>

#include "gamemain/logic/activity/activity_records.h"
#include "gamemain/ui/screen.h"

struct GWActiveBar_EventListener : ListenerOf<class GWindowActiveBar> {
    void btnLeftScrollCallback();
    void btnRightScrollCallback();
    void btnSystemNoticeCallback();
    void btnActiveItemCallback(int activityId);
};

/// The strip of icons above the activity screens. Opened with an activity's id or an `ActiveBarMode`, it is
/// rebuilt and opens the selected activity; a plain open or a refresh only renews that activity's badge.
class GWindowActiveBar : public Screen<GWActiveBar_EventListener> {
public:
    GWindowActiveBar();

    using Screen::open;
    bool open(int argument, GameScene* scene) override;
    bool close() override;

private:
    friend Listener;

    struct Item {
        int id = 0;
        int type = 0;
        NodeHandle area;
        SpriteHandle icon;
        NodeHandle badge;
    };

    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    void showArrows() const;

    void UpdateContent();
    /// Adds an entry's item after the strip's width so far, and returns the new width.
    float setActiveUnit(const sActiveInfo& active, float stripWidth);
    void RefreshActiveBar(int id);
    void RefreshActiveNum(int id) const;
    void setActiveContent(bool click) const;

    static void showChosen(const Item& item, bool chosen);
    const Item* findItem(int id) const;
    /// The offset itself, unless the selected item would be out of view.
    float offsetShowingSelection(float offset) const;
    /// The nearest offset that shows only whole items.
    float wholeItemsAt(float offset) const;
    void armRefreshTimer();

    ScrollHandle m_strip;
    NodeHandle m_template;
    std::vector<Item> m_items;
    engine::Timer m_refreshTimer;
};
