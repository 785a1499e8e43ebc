#pragma once

#include "gamemain/stage/game_scene.h"

/// The splash, the first-install set-up and the update.
class GameScene_Install : public GameScene {
public:
    void init() override;
    void onEnter() override;
};

/// Choosing an account and a server.
class GameScene_Login : public GameScene {
public:
    void init() override;
    void onEnter() override;
};

/// Registering or binding an account.
class GameScene_Load : public GameScene {
public:
    void init() override;
    void onEnter() override;
};

/// The game itself: asks the server for the player's world and opens the home screens.
class GameScene_Main : public GameScene {
public:
    void onEnter() override;
    void onLeave() override;
};
