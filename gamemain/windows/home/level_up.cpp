#include "gamemain/windows/home/level_up.h"

#include <algorithm>
#include <array>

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

/// The levels that open something, in order.
constexpr std::array kLevelsWithNews{12, kSlotLevels[0], 20, kSlotLevels[1], kSlotLevels[2]};

/// What a level opens.
std::string newsOf(int level) {
    if (level == 12) return localized(kOpensAtTwelve);
    if (level == 20) return localized(kOpensAtTwenty);
    return localized(kSlotsOpen, slotsOpenedAt(level));
}

/// Whether the record tells of the level: it lies after the one last told of, up to the new one.
bool tellsOf(const LevelUpRecord& record, int level) {
    return level > record.fromLevel && level <= record.level;
}

/// The new level, then what each level since the one last told of opens.
std::string announcement(const LevelUpRecord& record) {
    std::string text = localized(kReachedLevel, record.level);
    for (const int level : kLevelsWithNews)
        if (tellsOf(record, level)) text = formatText("%s\r\n%s", text, newsOf(level));
    return text;
}

}  // namespace

GWindowLevelupBox::GWindowLevelupBox()
    : Screen({.name = "GWindowLevelupBox",
              .layout = "levelupbox.layout.xml",
              .zOrder = kZOrder,
              .modal = true}) {}

void GWindowLevelupBox::onLoad() {
    onTap(kConfirm, [this] { btnConfirmCallback(); });
}

void GWindowLevelupBox::setUserData(const LevelUpRecord& record) {
    if (isOpen())
        m_waiting.push_back(record);
    else
        TakesRecord::setUserData(record);
}

void GWindowLevelupBox::btnConfirmCallback() {
    if (m_waiting.empty()) {
        close();
        return;
    }
    TakesRecord::setUserData(m_waiting.front());
    m_waiting.pop_front();
    windows().openWindow(PWN_LEVELUP_BOX);
}

bool GWindowLevelupBox::open(GameScene* scene) {
    // Refreshing the home page switches the touch rules, so it must not follow this box's own switch.
    updateWindowContent();
    return GameWindow::open(scene);
}

bool GWindowLevelupBox::close() {
    // Whoever else closes the box, such as a screen that clears the scene, closes what waits in it too.
    m_waiting.clear();
    return Screen::close();
}

void GWindowLevelupBox::updateWindowContent() const {
    const LevelUpRecord& record = getUserData();
    const bool opensSlots =
        std::ranges::any_of(kSlotLevels, [&](int level) { return tellsOf(record, level); });
    if (opensSlots) windows().updateWindow(PWN_HOME_PAGE);
    label(kText).setText(announcement(record));
    label(kGold).setNumber(record.gold);
    label(kMoney).setNumber(record.money);
}
