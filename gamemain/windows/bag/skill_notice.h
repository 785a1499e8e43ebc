#pragma once

#include "gamemain/ui/screen.h"

/// Lists the skills that the last change of the formation made active, and fades. It stays open, unseen.
class GWindowSkillAcitvate : public Screen<> {
public:
    GWindowSkillAcitvate();

private:
    void onLoad() override;
    void fill() override;
};
