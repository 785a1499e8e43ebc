/*
 * Sets out four lines of text, each in two colours, above a button that enters the story. The work
 * is done once on loading, where the second label of each line is moved to the point at which the
 * first one's text ends.
 */
#include "gamemain/windows/activity/double_one.h"

#include "engine/text/label.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/ui/window_manager.h"

namespace {

constexpr int kJoin = 1001;
/// Each line is two labels with consecutive tags: a lead, and the rest right behind it.
constexpr int kFirstLead = 1002;
constexpr int kLines = 4;
constexpr TextId kFirstLeadText{2190};
constexpr engine::Color kLeadColor{235, 144, 162};
constexpr engine::Color kRestColor{255, 234, 0};

}  // namespace

void GWActiveDoubleOne_EventListener::btnJoinCallback() {
    logic<GameLogic_Mission>().enterStory();
}

GWindowActiveDoubleOne::GWindowActiveDoubleOne()
    : Screen({.name = "GWindowActiveDoubleOne", .layout = "active_double_one.layout.xml"}) {}

void GWindowActiveDoubleOne::onLoad() {
    // The size of the first lead is used to measure all four, so the leads have to share one font
    // size.
    const float fontSize = label(kFirstLead).fontSize();
    for (int line = 0; line < kLines; ++line) {
        const LabelHandle lead = label(kFirstLead + 2 * line).setColor(kLeadColor);
        with<engine::Label>(kFirstLead + 2 * line + 1, [&](engine::Label& rest) {
            // The width is measured from the localized text, which this code never puts into the
            // lead label: the layout's label has to show the same words, or the rest won't start
            // where the lead ends.
            const engine::Size leadSize = MiscUtils::calcStringRenderSize(localized(kFirstLeadText + line),
                                                                          rest.style().fontName, fontSize);
            rest.setPositionX(lead.position().x + leadSize.width);
            rest.setColor(kRestColor);
        });
    }
    onTap(kJoin, &Listener::btnJoinCallback).show();
}

bool GWindowActiveDoubleOne::open(int argument, GameScene* scene) {
    logInfo("GWindowActiveDoubleOne open call");
    return Screen::open(argument, scene);
}
