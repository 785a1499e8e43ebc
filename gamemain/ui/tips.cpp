#include "gamemain/ui/tips.h"

#include "gamemain/data/hero.h"
#include "gamemain/ui/window_manager.h"

namespace {
constexpr TextId kLevelNeeded{162};
}

void ShowTip(const LocalizedText& text) {
    if (!text.isMissing()) ShowTip(TIP_TEXT, std::string(text));
}

void ShowTip(TipMode mode, const TipContent& content) {
    windows().openWindowWith<PWN_MSG_TIP>(content, mode);
}

bool passesLevelGate(int level) {
    if (hero().getRoleLevel() >= level) return true;
    ShowTip(kLevelNeeded, level);
    return false;
}
