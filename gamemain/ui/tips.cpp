#include "gamemain/ui/tips.h"

#include "engine/platform/utf8.h"
#include "gamemain/data/hero.h"
#include "gamemain/ui/window_manager.h"

namespace {
constexpr TextId kLevelNeeded{162};
/// The tip's buffer; a longer text is cut at a whole character.
constexpr size_t kMaxTipBytes = 512;
}  // namespace

void ShowTip(const LocalizedText& text) {
    if (!text.isMissing()) ShowTip(TIP_TEXT, std::string(engine::utf8::cutToBytes(text, kMaxTipBytes)));
}

void ShowTip(TipMode mode, const TipContent& content) {
    windows().openWindowWith<PWN_MSG_TIP>(content, mode);
}

bool passesLevelGate(int level) {
    if (hero().getRoleLevel() >= level) return true;
    ShowTip(kLevelNeeded, level);
    return false;
}
