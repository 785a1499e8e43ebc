/*
 * Lets the player choose one of three ways to teach a slave or, in the other mode, to flatter the
 * owner. Both sets of buttons are bound at load to the same callback with their type from 1 to 3;
 * `isFlattering` decides which set is visible and which request goes out. When teaching, the
 * window's user data is the slave's uid.
 */
#include "gamemain/windows/social/teach_tip.h"

#include "gamemain/data/l10n.h"
#include "gamemain/windows/social/social_pieces.h"

namespace {

enum Tag {
    kClose = 100,
    kTeachTitle = 200,
    kFlatterTitle = 300,
    kExplanation = 400,
    kTeachPanel = 1000,
    kFlatterPanel = 2000,
    // The type is added to these.
    kTeachButtons = 10000,
    kFlatterButtons = 20000,
    kGuidedTeachButtons = 80000,
};
constexpr TextId kAboutTeaching{590};
constexpr TextId kAboutFlattering{591};
constexpr int kTypes = 3;
constexpr int kGuidedType = 1;
constexpr int kFlatterFlags = 10;

}  // namespace

TapSound GWTeachTip_EventListener::btnCloseCallback() {
    return unlessGuided([this] { window().close(); });
}

// The award flag is set before the request: 1 to 3 for teaching, 11 to 13 for flattering, so the
// two modes do not share values. Type 1 skips the guide's lock and can be chosen during a guide
// step; the other two are blocked then.
TapSound GWTeachTip_EventListener::btnPlayerDoneCallback(int type) {
    const auto send = [this, type] {
        if (window().isFlattering()) {
            social().setAwardFlag(kFlatterFlags + type);
            social().sendSlaveFlatterOwner(type);
        } else {
            social().setAwardFlag(type);
            social().sendSlaveTeach(window().getUserData(), type);
        }
    };
    if (type != kGuidedType) return unlessGuided(send);
    send();
    return TapSound::Click;
}

GWindowTeachTip::GWindowTeachTip()
    : Screen({.name = "GWindowTeachTip", .layout = "teachtip.layout.xml", .modal = true}) {}

void GWindowTeachTip::onLoad() {
    onTap(kClose, &Listener::btnCloseCallback);
    for (int type = 1; type <= kTypes; ++type) {
        // The buttons are found by their layout tags and then retagged, so for type 1 the teach
        // button changes from 10001 to 80001 and the flatter button from 20001 to 1. Later code
        // has to search for the new tags.
        onTap(kTeachButtons + type, &Listener::btnPlayerDoneCallback, type)
            .setTag(kGuidedTeachButtons + type);
        onTap(kFlatterButtons + type, &Listener::btnPlayerDoneCallback, type).setTag(type);
    }
}

void GWindowTeachTip::fill() {
    for (const int tag : {kTeachTitle, kTeachPanel}) node(tag).setVisible(!isFlattering());
    for (const int tag : {kFlatterTitle, kFlatterPanel}) node(tag).setVisible(isFlattering());
    label(kExplanation).setText(localized(isFlattering() ? kAboutFlattering : kAboutTeaching));
}
