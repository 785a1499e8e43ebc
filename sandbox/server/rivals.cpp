/*
 * Makes up 48 rivals from the card table and finds them by uid, name or nearness in level. The
 * list is built on the first call of `all`, which the lookups go through, and a rival's uid, name,
 * level and cards follow from the index. As the list does not change afterwards, the pointers and
 * references handed out stay valid as long as the feature lives.
 */
#include "sandbox/server/rivals.h"

#include <algorithm>
#include <cstdlib>

namespace sandbox {
namespace {

const Enrol<Rivals> kRivals;

constexpr uint64_t kFirstUid = 20001;
constexpr int kNoSuchPlayer = 2910;
constexpr int kLevelsPerCard = 8;
constexpr int kLevelsPerVip = 8;

/// A man and a woman in turn, the weakest first.
constexpr std::array kNames{
    "Straw Sandal",   "Little Qing",   "Noodle Boy",    "Plum Blossom",  "Ox Cart Niu",     "小燕 Swallow",
    "Ferry Boss",     "Tea Girl Lan",  "Lazy Tiger",    "Red Sleeve",    "One-Eyed Zhou",   "Willow Whip",
    "阿飞 Quickstep", "Auntie Pepper", "Paper Lantern", "Jade Rabbit",   "Drunken Scribe",  "Night Orchid",
    "Stone Fist Lu",  "Silver Needle", "白鹤 Crane",    "Autumn Rain",   "Bamboo Hermit",   "Lady Wei",
    "Salt Smuggler",  "Moon Mirror",   "Black Ox",      "紫烟 Mist",     "Laughing Monk",   "Frost Petal",
    "River Dragon",   "Golden Oriole", "Old Thunder",   "Ink Butterfly", "孤鸿 Wild Goose", "Crimson Fox",
    "Desert Hawk",    "Snow Lotus",    "Three Blades",  "Pearl Dagger",  "Cloud Walker",    "明月 Brightmoon",
    "North Wind",     "Phoenix Yan",   "Iron Abbot",    "Lady Tempest",  "Sword Saint",     "Dragon Empress",
};

/// Low levels lie closer together, so that a newcomer finds equals.
int levelAt(int index) {
    // The square takes over at the upper end: index 10 gives 1 + 5 + 2 = 8, and the last index,
    // 47, gives 1 + 23 + 46 = 70.
    return 1 + index / 2 + index * index / 48;
}

/// Better cards stand later in the pack's table.
Rival makeRival(const Content& content, const std::vector<int>& cardIds, int index) {
    const int level = levelAt(index);
    Rival rival{.uid = kFirstUid + static_cast<uint64_t>(index),
                .name = kNames[index],
                .sex = index % 2,
                .level = level,
                .vip = index % 3 == 0 ? 0 : level / kLevelsPerVip};
    // A rival of level 20 fields 1 + 20 / 8 = 3 cards.
    const int size = std::min(Player::kSlots, 1 + level / kLevelsPerCard);
    // Slides a window of `size` cards over the table: index 0 starts at the first card, and index
    // 47 ends at the last. The table must hold at least `size` cards.
    const auto weakest = index * (std::ssize(cardIds) - size) / (std::ssize(kNames) - 1);
    // Counts down, so the formation begins with the window's last card.
    for (int slot = size; slot-- > 0;) {
        rival.cards.push_back({.id = entryAt(cardIds, weakest + slot), .level = level});
        rival.strength += cardInfo(content, rival.cards.back()).m_sword;
    }
    return rival;
}

const Rival& required(const Rival* rival) {
    require(rival != nullptr, kNoSuchPlayer);
    return *rival;
}

}  // namespace

const std::vector<Rival>& Rivals::all() const {
    if (m_all.empty()) {
        std::vector<int> cardIds;
        for (const auto& [id, card] : content().cards()) cardIds.push_back(id);
        for (int index = 0; index < std::ssize(kNames); ++index)
            m_all.push_back(makeRival(content(), cardIds, index));
    }
    return m_all;
}

const Rival* Rivals::find(uint64_t uid) const {
    // The uids run from 20001 to 20048. The lower bound is tested first, since a smaller uid would
    // wrap round in the unsigned subtraction.
    return uid >= kFirstUid && uid - kFirstUid < all().size() ? &all()[uid - kFirstUid] : nullptr;
}

const Rival* Rivals::find(std::string_view name) const {
    const auto found = std::ranges::find(all(), name, &Rival::name);
    return found == all().end() ? nullptr : &*found;
}

const Rival& Rivals::get(uint64_t uid) const {
    return required(find(uid));
}

const Rival& Rivals::get(std::string_view name) const {
    return required(find(name));
}

std::vector<Rival> Rivals::around(int level, size_t count) const {
    std::vector<Rival> nearest = all();
    // Stable, so that rivals equally far away stay in the list's order: for level 3, those of
    // level 2 come before those of level 4.
    std::ranges::stable_sort(nearest, {},
                             [level](const Rival& rival) { return std::abs(rival.level - level); });
    // Without the minimum, a larger count would pad the result with blank rivals.
    nearest.resize(std::min(count, nearest.size()));
    return nearest;
}

}  // namespace sandbox
