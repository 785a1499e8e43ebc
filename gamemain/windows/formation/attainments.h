#pragma once

#include "gamemain/ui/screen.h"

struct sAttainmentsInfo;

struct GWAttainments_EventListener : ListenerOf<class GWindowAttainments> {
    void btnUpCallback(const sAttainmentsInfo& line);
};

/// The player's attainments, each with the price of its next level.
class GWindowAttainments : public Screen<GWAttainments_EventListener> {
public:
    GWindowAttainments();

private:
    friend Listener;
    void onLoad() override;
    void fill() override;

    void _updateconten();
    void _setAttainmentsList();
    void fillRow(const NodeHandle& row, const sAttainmentsInfo& line);
};
