#pragma once

#include "gamemain/windows/common/progress_window.h"

/// The progress bar between the login screen and the main scene.
class GWindowLoad : public ProgressWindow {
public:
    GWindowLoad()
        : ProgressWindow(
              {.name = "GWindowLoad", .layout = "load.layout.xml", .scenes = {SCENE_LOGIN, SCENE_LOAD}}) {}
};
