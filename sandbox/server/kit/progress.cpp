#include "sandbox/server/kit/progress.h"

#include <algorithm>

namespace sandbox {
namespace {

using Curve = Content::Curve;

constexpr int kGoldPerLevel = 5;
constexpr int kSilverPerLevel = 500;

/// The client's tips name these: the second slot opens with a scenario, the others with levels.
constexpr std::pair kSecondSlotScenario{2, 2};
constexpr std::array kLaterSlotLevels{15, 25, 35};

constexpr int kVeteranGear = 30;  ///< The level of the formation's cards and equipment.
constexpr int kVeteranStack = 20;
constexpr int kVeteranStar = 5;
constexpr int kFinishedGuide = 1'000'009;

void settleLevel(const Content& content, Curve curve, int& level, int& exp) {
    exp = std::max(exp, content.expOfLevel(curve, level));
    level = content.levelOfExp(curve, exp);
}

int dueSlots(const Player& player) {
    const auto reached =
        std::ranges::count_if(kLaterSlotLevels, [&](int level) { return player.level >= level; });
    if (reached > 0) return 2 + static_cast<int>(reached);
    return std::pair(player.story.chapter, player.story.scenario) >= kSecondSlotScenario ? 2 : 1;
}

/// Takes the best that is not above the veteran's star out of the bag; none when nothing fits.
template <class Entry, class Fits>
Entry takeBest(const Content& content, std::vector<Entry>& bag, Fits fits) {
    const auto rank = [&](const Entry& entry) {
        const int star = content.anyItem(entry.id).star;
        return fits(entry) && star <= kVeteranStar ? star : 0;
    };
    const auto best = std::ranges::max_element(bag, {}, rank);
    if (best == bag.end() || rank(*best) == 0) return {};
    const Entry taken = *best;
    bag.erase(best);
    return taken;
}

void fillFormation(const Content& content, Player& player) {
    for (Slot& slot : player.formation) {
        slot.card = takeBest(content, player.cards, [](const Card&) { return true; });
        slot.card.level = kVeteranGear;
        for (int kind = EQUIP_KIND_CHARM; kind <= EQUIP_KIND_BOOK; ++kind) {
            Equip& piece = slot.worn.at(static_cast<size_t>(kind - EQUIP_KIND_CHARM));
            piece = takeBest(content, player.equipment,
                             [&](const Equip& each) { return content.equip(each.id).subType == kind; });
            if (kind != EQUIP_KIND_BOOK) piece.level = kVeteranGear;
        }
    }
}

}  // namespace

Player newPlayer(const Content& content) {
    Player player{.gold = 100, .silver = 5000};
    for (const auto& [id, card] : content.cards()) {
        if (card.ultimateName.empty()) continue;
        player.formation[0].card.id = id;
        break;
    }
    return player;
}

Player veteranPlayer(const Content& content) {
    Player player{.name = "Old Master",
                  .level = 60,
                  .vip = 8,
                  .gold = 20'000,
                  .silver = 5'000'000,
                  .souls = {500, 500, 500},
                  .attainment = 1000,
                  .points = 1000,
                  .customData = {kFinishedGuide}};
    for (const auto& card : content.cards()) player.cards.push_back({.id = card.first});
    for (const auto& piece : content.equipment()) player.equipment.push_back({.id = piece.first});
    for (const auto& other : content.items()) {
        const qk::CAward stack = award::goods(other.first, kVeteranStack);
        if (stack.m_Type == award::kItem) player.gain(stack);
    }
    fillFormation(content, player);
    settle(content, player);
    return player;
}

void settleLevel(const Content& content, Card& card) {
    if (card.id != 0) settleLevel(content, Curve::Card, card.level, card.exp);
}

void settleLevel(const Content& content, Equip& piece) {
    if (piece.id == 0 || content.equip(piece.id).isBook()) return;
    settleLevel(content, Content::curveOf(content.equip(piece.id)), piece.level, piece.exp);
}

std::optional<qk::CPlayerLevelUp> settle(const Content& content, Player& player) {
    for (Card& card : player.cards) settleLevel(content, card);
    for (Equip& piece : player.equipment) settleLevel(content, piece);
    for (Slot& slot : player.formation) {
        settleLevel(content, slot.card);
        for (Equip& piece : slot.worn) settleLevel(content, piece);
    }

    const int before = player.level;
    settleLevel(content, Curve::Role, player.level, player.exp);
    player.openSlots = std::max(player.openSlots, dueSlots(player));
    const int gained = player.level - before;
    if (gained <= 0) return std::nullopt;

    const qk::CPlayerLevelUp notice{.m_currLevel = player.level,
                                    .m_awardGold = gained * kGoldPerLevel,
                                    .m_awardMoney = gained * kSilverPerLevel};
    player.gain(award::gold(notice.m_awardGold));
    player.gain(award::silver(notice.m_awardMoney));
    return notice;
}

}  // namespace sandbox
