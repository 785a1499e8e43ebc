#include "gamemain/windows/guide/guide_mask.h"

#include "gamemain/ui/widgets/layer_event.h"

namespace {

constexpr int kBlockerTag = 1099;
constexpr float kBlockerSide = 10;

}  // namespace

GWindowGuideMaskInput::GWindowGuideMaskInput()
    : GameWindow({.name = "GWindowGuideMaskInput", .modal = true, .overlay = true}) {}

void GWindowGuideMaskInput::onLoad() {
    setRoot(std::make_shared<engine::Layer>());
    // A modal window blocks by having a control registered, so there is one, just off the screen.
    root()
        .add(std::make_shared<LayerEvent>())
        .setTag(kBlockerTag)
        .setSize({kBlockerSide, kBlockerSide})
        .setPosition({-kBlockerSide, -kBlockerSide});
}
