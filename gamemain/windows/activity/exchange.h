#pragma once

#include "gamemain/logic/activity/activity_records.h"
#include "gamemain/ui/screen.h"

struct GWExchange_EventListener : ListenerOf<class GWindowExchange> {
    TapSound btnExchangeItemCallback(int collectId);
};

/// The exchanges of a collecting event, under the time left and the description.
class GWindowExchange : public Screen<GWExchange_EventListener> {
public:
    GWindowExchange();

private:
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;

    void showList();
    void setExchangeUnit(const NodeHandle& row, const sExchangeItem& entry);

    // These lie in the title rows, which are out of the layout until the list is built.
    LabelHandle m_timeLeft;
    LabelHandle m_description;
};
