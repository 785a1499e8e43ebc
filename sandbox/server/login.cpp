// Logging in, the heartbeat, role creation and the player's data.

#include "netpackets/messages/login.h"

#include "netpackets/messages/connection.h"
#include "netpackets/messages/player_data.h"
#include "sandbox/server/announcements.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {
namespace {

enum LoginError { kBadLogin = 1005 };

// A role's name has six characters at the most.
constexpr std::array kFamilyNames{"Li", "Lu", "Xu", "Su", "Mo", "Qi", "Gu", "Ye"};
constexpr std::array kMaleNames{"Hao", "Lei", "Jun", "Tao", "Wei"};
constexpr std::array kFemaleNames{"Yue", "Lan", "Xue", "Mei", "Yan"};

qk::CBaseUserData profileOf(const Player& player) {
    qk::CBaseUserData base{.m_Uid = player.uid,
                           .m_FrozenEndTime = player.frozenUntil,
                           .m_NickName = player.name,
                           .m_Sex = static_cast<int16_t>(player.sex),
                           .m_Level = static_cast<int16_t>(player.level),
                           .m_Exp = player.exp,
                           .m_VipLevel = static_cast<uint8_t>(player.vip),
                           .m_Recharge = player.recharge,
                           .m_Energy = static_cast<int16_t>(player.health),
                           .m_Token = player.stamina,
                           .m_Gold = player.gold,
                           .m_Silver = player.silver,
                           .m_BlueSoul = player.souls[0],
                           .m_PurpleSoul = player.souls[1],
                           .m_OrangleSoul = player.souls[2],
                           .m_TaskMap = static_cast<int16_t>(player.story.map),
                           .m_TaskPos = static_cast<int16_t>(player.story.chapter),
                           .m_TaskSubPos = static_cast<int16_t>(player.story.scenario),
                           .m_TaskStep = static_cast<int16_t>(player.story.step),
                           .m_MaxSlaves = player.maxSlaves,
                           .m_TaskBackgroundID = player.story.backgroundId};
    base.m_ClientData.assign(player.customData);
    base.m_normalSocre.assign(player.story.scores);
    base.m_taskExAwardReceived.assign(player.story.extraAwards);
    return base;
}

/// Whoever logs in is the one player: the keys of a channel's kit cannot be checked here.
class Login : public Feature {
public:
    explicit Login(GameServer& owner) : Feature(owner) {
        handle(&Login::logIn, &Login::resume, &Login::suggestName, &Login::createRole, &Login::playerData);
        handle([](const qk::CReqHeartbeat&) { return qk::CAnsHeartbeat{.m_Now = now()}; });
        handle([](const qk::CReqGetServerData&) { return qk::CAnsGetServerData(); });
    }

private:
    qk::CAnsLogin logIn(const qk::CReqLogin& request) {
        require(!request.m_OpenID.empty(), kBadLogin);
        ++m_logins;
        return {.m_Uid = player().uid,
                .m_ReloginKey = reloginKey(),
                .m_FrozenEndTime = player().frozenUntil,
                .m_NoRole = !player().hasRole(),
                .m_UserName = request.m_OpenID.view()};
    }

    qk::CAnsRelogin resume(const qk::CReqRelogin& request) {
        require(request.m_Uid == player().uid && request.m_ReloginKey.view() == reloginKey(), kBadLogin);
        ++m_logins;
        return {.m_ReloginKey = reloginKey()};
    }

    qk::CAnsGetRandName suggestName(const qk::CReqGetRandName& request) {
        const std::string family = random().pick(kFamilyNames);
        return {.m_RoleName = family + " " + random().pick(request.m_Sex == 0 ? kMaleNames : kFemaleNames)};
    }

    qk::CAnsCreateRole createRole(const qk::CReqCreateRole& request) {
        require(!player().hasRole() && !request.m_RoleName.empty());
        player().name = request.m_RoleName.view();
        player().sex = request.m_Sex;
        server().later(0, [this] { feature<Announcements>().greetNewRole(); });
        return {.m_RoleName = request.m_RoleName};
    }

    qk::CAnsGetMineInfo playerData(const qk::CReqGetMineInfo&) const {
        qk::CAnsGetMineInfo answer{.m_BaseData = profileOf(player()),
                                   .m_HeroCombatData = formationRecords(content(), player()),
                                   .m_Now = now()};
        for (const Stack& stack : player().items)
            answer.m_ItemData.m_Items.AddOneItem({.m_Self = stackRecord(content(), stack)});
        for (const Card& card : player().cards)
            answer.m_HeroData.m_Heros.AddOneItem(cardRecord(content(), card));
        for (const Equip& piece : player().equipment) {
            const qk::CCombatEquip record = equipRecord(content(), piece, 0);
            answer.m_EquipData.m_Equips.AddOneItem(
                {.m_Self = record.m_Self, .m_equipInfo = record.m_equipInfo});
        }
        answer.m_CombatEquipData.m_CombatEquips = wornRecords(content(), player());
        return answer;
    }

    std::string reloginKey() const { return "relogin-key-" + std::to_string(m_logins); }

    int m_logins = 0;
};

const Enrol<Login> kLogin;

}  // namespace
}  // namespace sandbox
