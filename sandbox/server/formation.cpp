// Cards and equipment going into the formation and out of it.

#include "netpackets/messages/card.h"
#include "netpackets/messages/equipment.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {
namespace {

/// Exchanges what is in use for an entry of the bag.
template <class Entry>
void takeFromBag(Entry& inUse, std::vector<Entry>& bag, Entry& chosen) {
    // `chosen` refers into the bag, so the swap leaves the replaced entry in its place. If nothing
    // was in use, that is a blank with id 0, which is then erased. `chosen` must not be used after
    // this.
    std::swap(inUse, chosen);
    std::erase_if(bag, [](const Entry& entry) { return entry.id == 0; });
}

class Formation : public Feature {
public:
    explicit Formation(GameServer& owner) : Feature(owner) {
        handle(&Formation::placeCard, &Formation::wear);
    }

private:
    Slot& openSlot(int gridId) const {
        require(gridId <= player().openSlots, kLevelTooLow);
        return entryAt(player().formation, gridId - 1L);
    }

    qk::CAnsReplaceHero placeCard(const qk::CReqReplaceHero& request) {
        Slot& target = openSlot(request.m_GridID);
        // Between two slots everything moves, worn equipment included. From the bag only the card
        // changes, and the slot keeps its equipment.
        if (request.m_SrcGridID != 0)
            std::swap(target, openSlot(request.m_SrcGridID));
        else
            takeFromBag(target.card, player().cards, player().bagCard(static_cast<int>(request.m_HeroID)));
        return {.m_CombatHero = formationRecords(content(), player()),
                .m_CombatEquip = wornRecords(content(), player()),
                .m_SrcGridID = request.m_SrcGridID};
    }

    qk::CAnsReplaceEquip wear(const qk::CReqReplaceEquip& request) {
        Slot& slot = openSlot(request.m_CHeroGirdID);
        // Grid ids of equipment run on from slot to slot, kPlaces to each. The first place of slot
        // 2 is grid id kPlaces + 1, which gives place 0.
        const long place = request.m_GridID - 1L - (request.m_CHeroGirdID - 1) * Slot::kPlaces;
        Equip& worn = entryAt(slot.worn, place);
        std::vector<Equip>& bag = player().equipment;
        if (request.m_SrcGridID != 0) {
            Equip& chosen = entryAt(bag, request.m_SrcGridID - 1L);
            // The index and the id must name the same piece, so an index from an outdated view of
            // the bag is refused.
            require(chosen.id == static_cast<int>(request.m_EquipID));
            // Kinds follow the order of the places, beginning with the charm at place 0.
            require(content().equip(chosen.id).subType == EQUIP_KIND_CHARM + place);
            takeFromBag(worn, bag, chosen);
        } else if (worn.id != 0) {
            // Room is checked before the piece leaves its place. With nothing worn and no source,
            // the request changes nothing.
            require(bag.size() < Player::kBagSize, kBagFull);
            bag.push_back(std::exchange(worn, {}));
        }
        return {.m_CombatEquip = equipRecord(content(), worn, request.m_GridID - 1),
                .m_CHeroGridID = request.m_CHeroGirdID,
                .m_CombatHeroInfo = slotRecord(content(), player(), request.m_CHeroGirdID - 1)};
    }
};

const Enrol<Formation> kFormation;

}  // namespace
}  // namespace sandbox
