#include "gamemain/logic/hero/hero_logic.h"

#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "netpackets/messages/card.h"
#include "netpackets/messages/egg.h"
#include "netpackets/messages/equipment.h"
#include "netpackets/messages/item.h"
#include "netpackets/messages/player_status.h"
#include "netpackets/messages/seat.h"

GameLogic_Hero::GameLogic_Hero() {
    using Self = GameLogic_Hero;
    PacketDispatcher& packets = dispatcher();
    using namespace holding;
    // Requests that name bag positions or spend what the player holds are followed until their answers;
    // refreshes are asked once at a time. The notices stay plain, as the server sends them unasked, and so do
    // the answers whose requests nothing sends.
    // A card and the equipment that it wears share their formation slot: replacing either changes both.
    packets.registerAnswerHandler(this, &Self::handleEquipCombatCardAns, {.holds = kCards | kEquipment});
    packets.registerAnswerHandler(this, &Self::handleEquipCombatEquipAns, {.holds = kCards | kEquipment});
    packets.registerAnswerHandler(this, &Self::handleSellCardAns, {.holds = kAwards});
    packets.registerAnswerHandler(this, &Self::handleSellItemAns, {.holds = kItems | kMoney});
    packets.registerAnswerHandler(this, &Self::handleSellEquipAns, {.holds = kEquipment | kMoney});
    packets.registerAnswerHandler(this, &Self::recvResolveEquipAns, {.holds = kAwards});
    packets.registerAnswerHandler(this, &Self::recvUseItem, {.holds = kAwards});
    packets.registerPacketHandler(this, &Self::recvBuyAttrNeedAns);
    packets.registerPacketHandler(this, &Self::handleUpdateHeroInfo);
    packets.registerPacketHandler(this, &Self::handleUpdateHeroCardInfo);
    packets.registerPacketHandler(this, &Self::handleUpdateHeroEquipInfo);
    packets.registerPacketHandler(this, &Self::handleUpdatePlayerStrength);
    packets.registerPacketHandler(this, &Self::recvNotifyNotice);
    packets.registerPacketHandler(this, &Self::recvLevelupMsg);
    packets.registerPacketHandler(this, &Self::handlePushMessage);
    packets.registerPacketHandler(this, &Self::recvAddItemTwoEgg);
    packets.registerAnswerHandler(this, &Self::recvIntensifyStoneAns, {.refresh = true});
    packets.registerAnswerHandler(this, &Self::recvIntensifyEquipAns,
                                  {.holds = kEquipment | kItems | kMoney});
    packets.registerAnswerHandler(this, &Self::recvVitalityAns, {.refresh = true});
    packets.registerAnswerHandler(this, &Self::recvFeedCardAns, {.holds = kCards | kItems | kMoney});
    packets.registerAnswerHandler(this, &Self::recvHeroInheritCostAns);
    packets.registerAnswerHandler(this, &Self::recvEquipInheritCostAns);
    packets.registerAnswerHandler(this, &Self::recvHeroInheritAns, {.holds = kCards | kMoney});
    packets.registerAnswerHandler(this, &Self::recvEquipInheritAns, {.holds = kEquipment | kMoney});
    // The offer names a card's place, as the training that keeps it does.
    packets.registerAnswerHandler(this, &Self::recvCardTrainTestAns, {.holds = kCards});
    packets.registerAnswerHandler(this, &Self::recvCardTrainConfirmAns, {.holds = kCards | kItems | kMoney});
    packets.registerAnswerHandler(this, &Self::recvDiceRandomCardAns, {.holds = kAwards});
    packets.registerAnswerHandler(this, &Self::recvSeatTableAns, {.refresh = true});
    packets.registerAnswerHandler(this, &Self::recvSeatRobAns, {.holds = kAll});
    packets.registerAnswerHandler(this, &Self::recvSeatYieldAns, {.holds = kAwards});
    packets.registerAnswerHandler(this, &Self::recvAttainmentsInfoAns, {.refresh = true});
    packets.registerAnswerHandler(this, &Self::recvAttainmentsUpAns, {.holds = kCards});
    packets.registerAnswerHandler(this, &Self::recvHealthStaffRecoveryTimeAns, {.refresh = true});
    packets.registerAnswerHandler(this, &Self::recvPeacetimeAns, {.refresh = true});
    packets.registerPacketHandler(this, &Self::recvCustomDataAns);
    packets.registerAnswerHandler(this, &Self::recvShopCardListAns, {.refresh = true});
    packets.registerAnswerHandler(this, &Self::recvBuyCardAns, {.holds = kCards | kSouls | kMoney});
    packets.registerAnswerHandler(this, &Self::recvSellCardSoulAns, {.holds = kSouls | kMoney});
    packets.registerAnswerHandler(this, &Self::recvExchangeSoulAns, {.holds = kSouls | kCards});
    packets.registerAnswerHandler(this, &Self::recvGetExploreItemReqAns);
    packets.registerAnswerHandler(this, &Self::recvExploreItemAns, {.holds = kAwards});
    packets.registerPacketHandler(this, &Self::recvComposeEquipAns);

    packets.registerErrorMsgHandler(qk::kMsgComposeAward, this, &Self::recvComposeEquipErr);
    packets.registerErrorMsgHandler(qk::kMsgUpEquip, this, &Self::recvIntensifyEquipErr);
    packets.registerErrorMsgHandler(qk::kMsgUpHero, this, &Self::recvFeedCardErr);
    logInfo("GameLogic_Hero init..ok");
}

GameLogic_Hero::~GameLogic_Hero() = default;

void GameLogic_Hero::onEnterGameScene() {
    m_shopCards.clear();
    m_shopCardsTick = 0;
    m_intensifyPreData = {};
    m_attainments.clear();
    m_attainmentPoints = 0;
    m_peaceTimeKnown = false;
    m_announcedLevel = hero().getRoleLevel();
    // What the server gave while a fight waited is still owed to the role after a reconnect: it is shown
    // once no fight is left to play (see `GameLogic_Combat::onEnterGameScene`).
    if (m_heldAwardsOf != hero().getUID()) m_heldAwards.clear();
    m_resolvedStones = {};
    m_preLife = m_preAttack = m_preDefense = m_preExp = m_preLevel = 0;
    m_inheritCostGold = m_inheritCostMoney = 0;
    m_seats.clear();
    m_health = {};
    m_stamina = {};
}
