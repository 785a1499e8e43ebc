#pragma once

#include "gamemain/ui/screen.h"

struct GWStartupStory_EventListener : ListenerOf<class GWindowStartupStory> {
    void btnContinueCallback();
};

/// The two pages that open a new player's story. Its argument is the page.
class GWindowStartupStory : public Screen<GWStartupStory_EventListener> {
public:
    GWindowStartupStory()
        : Screen({.name = "GWindowStartupStory", .layout = "startup.layout.xml", .modal = true}) {}

    bool open(int page, GameScene* scene) override;

private:
    friend Listener;

    void onLoad() override;
    void fill() override;

    int m_page = 0;
    engine::Point m_hintPosition;
};
