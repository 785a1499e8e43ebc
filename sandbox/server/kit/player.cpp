/*
 * Adds awards to a player, takes costs away and finds the cards and pieces that a request names.
 * gain and spend split by award type: items are stacks with a count, cards and equipment are one
 * entry per copy, and the rest are balances reached through purseOf. What cannot be done is
 * refused through require. The lookups return references into the player's own containers, so a
 * bag's reference holds only until that bag changes.
 */
#include "sandbox/server/kit/player.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "gamemain/data/saturate.h"
#include "sandbox/server/kit/refusal.h"

namespace sandbox {
namespace {

/// Where a currency is kept, and the error for having too little of it.
struct Purse {
    int& balance;
    Error shortage = kItemShort;
};

Purse purseOf(Player& player, const qk::CAward& what) {
    if (what.m_Type == award::kGold) return {player.gold, kGoldShort};
    require(what.m_Type == award::kAmount);
    switch (what.m_SubType) {
    case award::kSilver: return {player.silver, kSilverShort};
    case award::kExperience: return {player.exp};
    case award::kHealth: return {player.health, kHealthShort};
    case award::kStamina: return {player.stamina, kStaminaShort};
    case award::kAttainment: return {player.attainment};
    case award::kPoints: return {player.points};
    case award::kTruceSeconds:
        // An end that has passed is first moved up to now, so that added seconds count from now:
        // with the clock at 1000, an end of 400 plus 60 gives 1060, while an end of 1300 gives
        // 1360.
        player.truceEnd = std::max(player.truceEnd, static_cast<int>(engine::wallTime()));
        return {player.truceEnd};
    // Souls are indexed from kBlueSouls, so kBlueSouls + 2 is souls[2].
    default: return {entryAt(player.souls, what.m_SubType - award::kBlueSouls)};
    }
}

template <class Entry>
void addCopies(std::vector<Entry>& bag, int id, int64_t count) {
    // Compared with the free space before anything is added: with 298 in the bag, 2 fit and 3 are
    // refused.
    require(count <= static_cast<int64_t>(Player::kBagSize) - std::ssize(bag), kBagFull);
    bag.insert(bag.end(), static_cast<size_t>(count), Entry{.id = id});
}

/// The newest go first: they are the least likely to have grown.
template <class Entry>
void removeCopies(std::vector<Entry>& bag, int id, int64_t count) {
    for (; count > 0; --count) {
        const auto found = std::ranges::find(bag.rbegin(), bag.rend(), id, &Entry::id);
        require(found != bag.rend(), kItemShort);
        // The base of a reverse iterator lies one entry further on: for an entry at index 4,
        // found.base() is at 5 and this expression at 4.
        bag.erase(std::next(found).base());
    }
}

void changeStack(std::vector<Stack>& bag, int id, int64_t change) {
    auto stack = std::ranges::find(bag, id, &Stack::id);
    // A missing stack starts at 0, so gaining and spending share one path; spending from it falls
    // below zero and is refused.
    if (stack == bag.end()) stack = bag.insert(stack, {.id = id});
    stack->count = saturate(stack->count + change);
    require(stack->count >= 0, kItemShort);
    if (stack->count == 0) bag.erase(stack);
    require(bag.size() <= Player::kBagSize, kBagFull);
}

}  // namespace

qk::CAward Player::gain(const qk::CAward& award) {
    const auto id = static_cast<int>(award.m_ItemID);
    require(award.m_ItemCount >= 0);
    switch (award.m_Type) {
    case award::kItem: changeStack(items, id, award.m_ItemCount); break;
    case award::kCard: addCopies(cards, id, award.m_ItemCount); break;
    case award::kEquip: addCopies(equipment, id, award.m_ItemCount); break;
    default: int& balance = purseOf(*this, award).balance; balance = saturate(balance + award.m_ItemCount);
    }
    return award;
}

Awards Player::gain(std::span<const qk::CAward> awards) {
    for (const qk::CAward& award : awards) gain(award);
    return {awards.begin(), awards.end()};
}

void Player::spend(const qk::CAward& cost) {
    const auto id = static_cast<int>(cost.m_ItemID);
    // A negative cost would pass the shortage check and add to the balance.
    require(cost.m_ItemCount >= 0);
    switch (cost.m_Type) {
    case award::kItem: changeStack(items, id, -cost.m_ItemCount); break;
    case award::kCard: removeCopies(cards, id, cost.m_ItemCount); break;
    case award::kEquip: removeCopies(equipment, id, cost.m_ItemCount); break;
    default:
        const Purse purse = purseOf(*this, cost);
        require(purse.balance >= cost.m_ItemCount, purse.shortage);
        purse.balance -= static_cast<int>(cost.m_ItemCount);
    }
}

void Player::spend(std::span<const qk::CAward> costs) {
    for (const qk::CAward& cost : costs) spend(cost);
}

Card& Player::cardAt(bool inFormation, int position) {
    Card& card = inFormation ? entryAt(formation, position).card : entryAt(cards, position);
    require(card.id != 0);
    return card;
}

Equip& Player::pieceAt(bool isWorn, int position) {
    // Position 14 is slot 2, place 2.
    Equip& piece = isWorn
                       ? entryAt(entryAt(formation, position / Slot::kPlaces).worn, position % Slot::kPlaces)
                       : entryAt(equipment, position);
    require(piece.id != 0);
    return piece;
}

Card& Player::bagCard(int id) {
    // Cards with another id rank as -1, below an exp of 0. When none matches, the first card comes
    // out, which is why the id is checked again; an empty bag gives end().
    const auto best =
        std::ranges::max_element(cards, {}, [id](const Card& card) { return card.id == id ? card.exp : -1; });
    require(best != cards.end() && best->id == id);
    return *best;
}

Card& Player::anyCard(int id) {
    // An empty place has id 0, so a request for 0 must not match one.
    for (Slot& slot : formation)
        if (id != 0 && slot.card.id == id) return slot.card;
    return bagCard(id);
}

int Player::count(int itemId) const {
    const auto stack = std::ranges::find(items, itemId, &Stack::id);
    if (stack != items.end()) return stack->count;
    return static_cast<int>(std::ranges::count(cards, itemId, &Card::id) +
                            std::ranges::count(equipment, itemId, &Equip::id));
}

}  // namespace sandbox
