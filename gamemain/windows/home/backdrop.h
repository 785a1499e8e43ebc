#pragma once

#include "gamemain/ui/game_window.h"

/// The landscape behind the story: two copies of a picture, which pass by while the party walks.
class GWindowMainBack : public GameWindow {
public:
    GWindowMainBack();

    /// The argument is a `BackdropMode`.
    bool open(int mode, GameScene* scene) override;
    bool open(GameScene* scene) override;

private:
    void onLoad() override { m_pictureId = 0; }
    void onBeforeFrame() override;
    void updateBackgroundImage(int id);

    bool m_scrolling = false;
    int m_pictureId = 0;
};
