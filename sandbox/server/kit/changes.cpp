/*
 * Works out what a client must be told when a player changes from one state to another. The bags
 * are walked in step and each difference becomes an entry of a general update or a notice of its
 * own; the formation is compared slot by slot. General updates stay open while entries are still
 * being added, and the other notices are encoded at once. The updates are sent first, then the
 * others in the order in which they were queued.
 */
#include "sandbox/server/kit/changes.h"

#include <tuple>

#include "netpackets/messages/card.h"
#include "netpackets/messages/equipment.h"
#include "netpackets/messages/player_status.h"
#include "sandbox/server/kit/records.h"

namespace sandbox {
namespace {

constexpr int kOpenSlotsNotice = 13;
enum FieldType : int16_t { kInBag = 0, kInFormation = 1 };

// Grown stands for any difference between two entries of the same id, not just a higher level.
enum class Change { Removed, Put, Grown };

/// Calls `note(change, entry, position)` for each step from one bag to the other. Positions allow for the
/// client closing the gap after each removal.
template <class Entry, class Note>
void compareBags(const std::vector<Entry>& before, const std::vector<Entry>& after, Note note) {
    // Index into the new bag, and also the client's position at this point, because everything
    // before it already matches. It never passes after.size(), so the subtractions below cannot
    // wrap.
    size_t at = 0;
    for (size_t old = 0; old < before.size(); ++old) {
        const auto position = static_cast<int>(at);
        // More old entries than new ones are left, so at least one of them has to go.
        const bool hasSurplus = before.size() - old > after.size() - at;
        // The next old entry is the current new one, which suggests that the old entry in between
        // was taken out.
        const bool nextFits = at < after.size() && old + 1 < before.size() && before[old + 1] == after[at];
        if (at < after.size() && before[old] == after[at]) {
            // The exception at the end is for neighbours with the same id. When the first of two
            // such cards is sold, the second moves up; without the exception the first would be
            // reported as grown into the second, and the second as removed.
            ++at;
        } else if (at < after.size() && before[old].id == after[at].id && !(hasSurplus && nextFits)) {
            note(Change::Grown, after[at++], position);
        } else if (hasSurplus || nextFits) {
            // The position stays, since the next entry moves into the gap. From A B C to A C, B is
            // removed at 1 and C then matches at 1.
            note(Change::Removed, before[old], position);
        } else {
            // The new entry takes the place of the old one at the same position. There is one to
            // read here: without a surplus, at least as many new entries as old ones are left.
            note(Change::Put, after[at++], position);
        }
    }
    // New entries beyond the old bag are appended.
    for (; at < after.size(); ++at) note(Change::Put, after[at], static_cast<int>(at));
}

// The tuple holds references, so comparing two of them copies nothing. A counter missing here
// would not cause an update by its own change.
auto countersOf(const Player& player) {
    return std::tie(player.level, player.exp, player.vip, player.gold, player.silver, player.souls,
                    player.health, player.stamina, player.attainment);
}

class Comparison {
public:
    Comparison(const Content& content, const Player& before, const Player& after)
        : m_content(content), m_before(before), m_after(after) {}

    // Meant for one call per object, as the lists it fills are not cleared.
    std::vector<qk::Bytes> notices() {
        // This opens the first update even when no bag has changed; later entries are added to
        // that same update.
        if (countersOf(m_before) != countersOf(m_after)) m_updates.push_back(emptyUpdate());
        compareItems();
        compareCards();
        compareEquipment();
        compareFormation();

        std::vector<qk::Bytes> frames;
        for (const Update& update : m_updates) frames.push_back(qk::encodeFrame(update));
        frames.insert(frames.end(), m_others.begin(), m_others.end());
        return frames;
    }

private:
    using Update = qk::CPushUserChangeInfo;

    // Empty refers to the change lists. The counters hold the final values, so when several
    // updates are sent, each one repeats them.
    Update emptyUpdate() const {
        return {.m_Level = static_cast<int16_t>(m_after.level),
                .m_Exp = m_after.exp,
                .m_VipLevel = static_cast<uint8_t>(m_after.vip),
                .m_Gold = m_after.gold,
                .m_Silver = m_after.silver,
                .m_BlueSoul = m_after.souls[0],
                .m_PurpleSoul = m_after.souls[1],
                .m_OrangleSoul = m_after.souls[2],
                .m_Energy = static_cast<int16_t>(m_after.health),
                .m_Token = m_after.stamina,
                .m_TaskMap = m_after.story.map,
                .m_TaskPos = m_after.story.chapter,
                .m_TaskSubPos = m_after.story.scenario,
                .m_TaskStep = m_after.story.step,
                .m_Attain = m_after.attainment};
    }

    /// What does not fit one update goes into a further one.
    template <class List>
    void addEntry(List Update::*list, const typename List::value_type& entry) {
        // Only the list in question has to have room, so one update can carry items, cards and
        // equipment together.
        if (m_updates.empty() || (m_updates.back().*list).full()) m_updates.push_back(emptyUpdate());
        (m_updates.back().*list).AddOneItem(entry);
    }

    template <class Notice>
    void add(const Notice& notice) {
        m_others.push_back(qk::encodeFrame(notice));
    }

    void compareItems() {
        compareBags(m_before.items, m_after.items, [this](Change change, Stack stack, int position) {
            // A count of 0 marks a removal. The stack is passed by value, so this alters a copy.
            if (change == Change::Removed) stack.count = 0;
            // The client's grid numbers start at 1, so position 0 is sent as 1.
            addEntry(&Update::m_ChangeList,
                     {.m_Award = stackRecord(m_content, stack), .m_GridID = position + 1});
        });
    }

    void compareCards() {
        compareBags(m_before.cards, m_after.cards, [this](Change change, const Card& card, int position) {
            // A grown card has its own notice, which goes out after all updates. Its position
            // still holds then, because later steps of the comparison touch only higher positions.
            if (change == Change::Grown) {
                return add(qk::CHeroChangeInfo{.m_FieldType = kInBag,
                                               .m_HeroInfo = bagCardRecord(m_content, card, position)});
            }
            qk::CHero record = cardRecord(m_content, card);
            if (change == Change::Removed) record.m_Self.m_ItemCount = 0;
            addEntry(&Update::m_ChangeHerosInfo,
                     {.m_Self = record.m_Self, .m_GridID = position + 1, .m_heroInfo = record.m_heroInfo});
        });
    }

    void compareEquipment() {
        compareBags(m_before.equipment, m_after.equipment,
                    [this](Change change, const Equip& piece, int position) {
                        // One record serves both ways: alone in a notice for a grown piece, or as
                        // a list entry for one put in or removed.
                        qk::CCombatEquip record = equipRecord(m_content, piece, position);
                        if (change == Change::Grown)
                            return add(qk::CEquipChangeInfo{.m_FieldType = kInBag, .m_EquipInfo = record});
                        if (change == Change::Removed) record.m_Self.m_ItemCount = 0;
                        addEntry(&Update::m_ChangeEquipsInfo, record);
                    });
    }

    void compareFormation() {
        if (m_before.openSlots != m_after.openSlots)
            add(qk::CNoticeClient{.m_MsgId = kOpenSlotsNotice, .m_Data1 = m_after.openSlots});
        // The bonus is checked as well because a change in it also calls for a new look at the
        // slot records and the strength.
        if (m_before.formation == m_after.formation && m_before.formationBonus == m_after.formationBonus)
            return;

        // Kept as an index and not as an iterator, since adding notices may move the vector's
        // storage.
        const auto firstNotice = std::ssize(m_others);
        for (int slot = 0; slot < Player::kSlots; ++slot) {
            for (int place = 0; place < Slot::kPlaces; ++place) {
                const Equip& piece = m_after.formation[slot].worn[place];
                if (piece == m_before.formation[slot].worn[place]) continue;
                // Worn pieces are numbered through all slots in a row: the places of slot 1 follow
                // directly after those of slot 0.
                add(qk::CEquipChangeInfo{
                    .m_FieldType = kInFormation,
                    .m_EquipInfo = equipRecord(m_content, piece, slot * Slot::kPlaces + place)});
            }
            // A card's values also depend on its neighbours, so the records are compared, not the cards.
            qk::Bytes frame = slotNotice(m_after, slot);
            if (frame == slotNotice(m_before, slot)) continue;
            // A newcomer goes first: the formation screen would leave its slot while that is still empty.
            const bool wasEmpty = m_before.formation[slot].card.id == 0;
            // Id 0 marks an empty slot. The insertion point lies after the bag and open-slot
            // notices but before the equipment notices of this formation.
            m_others.insert(wasEmpty ? m_others.begin() + firstNotice : m_others.end(), std::move(frame));
        }
        // The strength depends on the whole formation, so it is sent once, after all slots.
        add(qk::CPushUserSword{.m_Sword = strengthOf(m_content, m_after)});
    }

    qk::Bytes slotNotice(const Player& player, int slot) const {
        return qk::encodeFrame(qk::CHeroChangeInfo{.m_FieldType = kInFormation,
                                                   .m_HeroInfo = slotRecord(m_content, player, slot)});
    }

    const Content& m_content;
    const Player& m_before;
    const Player& m_after;
    // Kept unencoded until the end of notices(), because addEntry() may still add to the last one.
    std::vector<Update> m_updates;
    std::vector<qk::Bytes> m_others;
};

}  // namespace

std::vector<qk::Bytes> changeNotices(const Content& content, const Player& before, const Player& after) {
    return Comparison(content, before, after).notices();
}

}  // namespace sandbox
