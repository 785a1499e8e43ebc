#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gamemain/data/attributes.h"
#include "sandbox/server/kit/award.h"

namespace sandbox {

/// An entry of the item bag.
struct Stack {
    int id = 0;
    int count = 0;

    bool operator==(const Stack&) const = default;
};

/// A card. Its combat values follow from these and the pack: see "records.h". Id 0 is none.
struct Card {
    int id = 0;
    int level = 1;  ///< Follows `exp`; set higher, it pulls `exp` up.
    int exp = 0;
    int innerLevel = 0;  ///< Internal force: stage * 100 + step.
    int quality = 0;
    int qualityAttr = 0;
    std::array<int, 3> trained{};  ///< Life, attack and defence added by training.
    int pointsSpent = 0;           ///< On training.

    bool operator==(const Card&) const = default;
};

/// A piece of equipment or a secret book. Id 0 is none.
struct Equip {
    int id = 0;
    int level = 1;  ///< As for a card, but a book has only a level.
    int exp = 0;

    bool operator==(const Equip&) const = default;
};

/// A place of the formation. What is worn stays with the place when its card is replaced from the bag.
struct Slot {
    static constexpr int kPlaces = 6;

    Card card;
    std::array<Equip, kPlaces> worn{};  ///< Place n takes `EquipKind` n + 1.

    bool operator==(const Slot&) const = default;
};

/// The position passed at normal difficulty, and what was earned on the way.
struct Story {
    int map = 1;
    int chapter = 1;
    int scenario = 1;
    int step = 1;
    int backgroundId = 1;
    std::vector<uint8_t> scores;       ///< For each scenario, counted through the chapters.
    std::vector<uint8_t> extraAwards;  ///< For each chapter, the state of its extra award.

    bool operator==(const Story&) const = default;
};

/// The one player, as plain data that handlers and journeys change at will. After each handler, and between
/// frames, the server works out levels and open slots and tells the client what differs (3001, 3006, 3007,
/// 3005, 3002, 1242), always ahead of the answer.
struct Player {
    static constexpr int kSlots = 5;
    static constexpr size_t kBagSize = 300;
    static constexpr int kFullHealth = 200;
    static constexpr int kFullStamina = 5;

    /// Adds the award and returns it. A full bag refuses the request.
    qk::CAward gain(const qk::CAward& award);
    Awards gain(std::span<const qk::CAward> awards);
    /// Takes the cost away, or refuses the request with the error that the client knows for that shortage.
    void spend(const qk::CAward& cost);
    void spend(std::span<const qk::CAward> costs);
    /// How many the bags hold; the formation is left out.
    int count(int itemId) const;

    // What a request names; when there is no such thing, these refuse it. Positions count from 0.
    Card& cardAt(bool inFormation, int position);
    /// A worn piece's position is slot * 6 + place.
    Equip& pieceAt(bool isWorn, int position);
    /// Of several with that id, the most grown.
    Card& bagCard(int id);
    /// The formation's before the bag's.
    Card& anyCard(int id);

    bool hasRole() const { return !name.empty(); }
    bool operator==(const Player&) const = default;

    uint64_t uid = 10001;
    std::string name;  ///< Empty until the role is created.
    int sex = 0;
    int level = 1;  ///< Follows `exp`; set higher, it pulls `exp` up.
    int exp = 0;
    int vip = 0;
    int recharge = 0;  ///< All the gold ever bought.
    int frozenUntil = 0;
    int maxSlaves = 0;

    int gold = 0;
    int silver = 0;
    int health = kFullHealth;
    int stamina = kFullStamina;
    std::array<int, 3> souls{};
    int attainment = 0;
    int points = 0;
    int truceEnd = 0;  ///< Seconds since the epoch.

    // Erase an entry to remove it; positions close up, as they do in the client.
    std::vector<Stack> items;
    std::vector<Equip> equipment;
    std::vector<Card> cards;

    std::array<Slot, kSlots> formation{};
    int openSlots = 1;  ///< Rises with the story and the level.
    /// Added to every card of the formation, by `AttributeType`.
    std::array<int, kAttributeTypeCount> formationBonus{};

    std::array<int, 4> customData{};
    Story story;
};

}  // namespace sandbox
