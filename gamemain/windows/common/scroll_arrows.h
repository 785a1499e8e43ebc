#pragma once

#include "gamemain/ui/node_handle.h"

/// Makes a view scroll sideways, and two buttons move it by `step`, as far as its content goes; each is
/// greyed while there is nothing more to see on its side. Takes the view's scroll listener.
void bindScrollArrows(const ScrollHandle& view, const ButtonHandle& left, const ButtonHandle& right,
                      float step);
