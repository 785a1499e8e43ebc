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
    packets.registerPacketHandler(this, &Self::handleEquipCombatCardAns);
    packets.registerPacketHandler(this, &Self::handleEquipCombatEquipAns);
    packets.registerPacketHandler(this, &Self::handleSellCardAns);
    packets.registerPacketHandler(this, &Self::handleSellItemAns);
    packets.registerPacketHandler(this, &Self::handleSellEquipAns);
    packets.registerPacketHandler(this, &Self::recvResolveEquipAns);
    packets.registerPacketHandler(this, &Self::recvUseItem);
    packets.registerPacketHandler(this, &Self::recvBuyAttrNeedAns);
    packets.registerPacketHandler(this, &Self::handleUpdateHeroInfo);
    packets.registerPacketHandler(this, &Self::handleUpdateHeroCardInfo);
    packets.registerPacketHandler(this, &Self::handleUpdateHeroEquipInfo);
    packets.registerPacketHandler(this, &Self::handleUpdatePlayerStrength);
    packets.registerPacketHandler(this, &Self::recvNotifyNotice);
    packets.registerPacketHandler(this, &Self::recvLevelupMsg);
    packets.registerPacketHandler(this, &Self::handlePushMessage);
    packets.registerPacketHandler(this, &Self::recvAddItemTwoEgg);
    packets.registerPacketHandler(this, &Self::recvIntensifyStoneAns);
    packets.registerPacketHandler(this, &Self::recvIntensifyEquipAns);
    packets.registerPacketHandler(this, &Self::recvVitalityAns);
    packets.registerPacketHandler(this, &Self::recvFeedCardAns);
    packets.registerPacketHandler(this, &Self::recvHeroInheritCostAns);
    packets.registerPacketHandler(this, &Self::recvEquipInheritCostAns);
    packets.registerPacketHandler(this, &Self::recvHeroInheritAns);
    packets.registerPacketHandler(this, &Self::recvEquipInheritAns);
    packets.registerPacketHandler(this, &Self::recvCardTrainTestAns);
    packets.registerPacketHandler(this, &Self::recvCardTrainConfirmAns);
    packets.registerPacketHandler(this, &Self::recvDiceRandomCardAns);
    packets.registerPacketHandler(this, &Self::recvSeatTableAns);
    packets.registerPacketHandler(this, &Self::recvSeatRobAns);
    packets.registerPacketHandler(this, &Self::recvSeatYieldAns);
    packets.registerPacketHandler(this, &Self::recvAttainmentsInfoAns);
    packets.registerPacketHandler(this, &Self::recvAttainmentsUpAns);
    packets.registerPacketHandler(this, &Self::recvHealthStaffRecoveryTimeAns);
    packets.registerPacketHandler(this, &Self::recvPeacetimeAns);
    packets.registerPacketHandler(this, &Self::recvCustomDataAns);
    packets.registerPacketHandler(this, &Self::recvShopCardListAns);
    packets.registerPacketHandler(this, &Self::recvBuyCardAns);
    packets.registerPacketHandler(this, &Self::recvSellCardSoulAns);
    packets.registerPacketHandler(this, &Self::recvExchangeSoulAns);
    packets.registerPacketHandler(this, &Self::recvGetExploreItemReqAns);
    packets.registerPacketHandler(this, &Self::recvExploreItemAns);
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
    m_heldAwards.clear();
    m_resolvedStones = {};
    m_preLife = m_preAttack = m_preDefense = m_preExp = m_preLevel = 0;
    m_inheritCostGold = m_inheritCostMoney = 0;
    m_seats.clear();
    m_health = {};
    m_stamina = {};
}
