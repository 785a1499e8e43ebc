#include "gamemain/windows/home/level_up.h"

#include <algorithm>

#include "gamemain/windows/common/formation_slots.h"
#include "gamemain/windows/home/navigation.h"

namespace {

enum Tag { kText = 30000, kConfirm = 30001, kGold = 300023, kMoney = 300024 };

constexpr TextId kReachedLevel{34};
constexpr TextId kOpensAtTwenty{504};
constexpr TextId kOpensAtTwelve{506};
constexpr TextId kSlotsOpen{508};
constexpr int kZOrder = 10000;

/// How many formation slots are open from this level on; 0 when the level opens none.
int slotsOpenedAt(int level) {
    const auto found = std::ranges::find(kSlotLevels, level);
    return found == kSlotLevels.end() ? 0
                                      : kFirstLevelSlot + 1 + static_cast<int>(found - kSlotLevels.begin());
}

std::string announcement(int level) {
    const std::string reached = localized(kReachedLevel, level);
    const auto with = [&](const std::string& news) { return formatText("%s\r\n%s", reached, news); };
    if (level == 12) return with(localized(kOpensAtTwelve));
    if (level == 20) return with(localized(kOpensAtTwenty));
    const int slots = slotsOpenedAt(level);
    return slots > 0 ? with(localized(kSlotsOpen, slots)) : reached;
}

}  // namespace

GWindowLevelupBox::GWindowLevelupBox()
    : Screen({.name = "GWindowLevelupBox",
              .layout = "levelupbox.layout.xml",
              .zOrder = kZOrder,
              .modal = true}) {}

void GWindowLevelupBox::onLoad() {
    onTap(kConfirm, [this] { close(); });
}

bool GWindowLevelupBox::open(GameScene* scene) {
    // Refreshing the home page switches the touch rules, so it must not follow this box's own switch.
    updateWindowContent();
    return GameWindow::open(scene);
}

void GWindowLevelupBox::updateWindowContent() const {
    const LevelUpRecord& record = getUserData();
    if (slotsOpenedAt(record.level) > 0) windows().updateWindow(PWN_HOME_PAGE);
    label(kText).setText(announcement(record.level));
    label(kGold).setNumber(record.gold);
    label(kMoney).setNumber(record.money);
}
