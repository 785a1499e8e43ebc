// Health and stamina over time, the truce, and the numbers that the client keeps on the server.

#include "netpackets/messages/player_status.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {
namespace {

/// A value that gains a point at fixed intervals until it is full.
struct Recovery {
    void advance(int& value, int now) {
        // While the value is full the due time keeps moving ahead, so the first point after a loss
        // takes about a whole interval. A due time of 0 means that the clock has not been started.
        if (value >= full || nextPointAt == 0) nextPointAt = now + interval;
        // A late tick grants all the points missed. With an interval of 300, a due time of 1000
        // and now at 1650, three points are added and the next is due at 1900.
        for (; value < full && now >= nextPointAt; nextPointAt += interval) ++value;
    }
    int secondsToNext(int value, int now) const { return value < full ? nextPointAt - now : 0; }
    // The first missing point costs only the rest of its interval. At 7 of 10 with 100 seconds
    // left and an interval of 300, that is 100 + 2 * 300 = 700.
    int secondsToFull(int value, int now) const {
        return value < full ? nextPointAt - now + (full - value - 1) * interval : 0;
    }

    int full;
    int interval;
    int nextPointAt = 0;
};

class Status : public Feature {
public:
    explicit Status(GameServer& owner) : Feature(owner) {
        handle(&Status::recoveryTimes, &Status::truce, &Status::endTruce, &Status::customData,
               &Status::storeCustomData);
        // Only the due times are kept here, as health and stamina themselves belong to the player.
        keep("status.healthAt", m_health.nextPointAt);
        keep("status.staminaAt", m_stamina.nextPointAt);
        // Every fight here starts at full life, so there is nothing to revive.
        handle([](const qk::CReqfullblood&) {});
    }

    void tick() override {
        m_health.advance(player().health, now());
        m_stamina.advance(player().stamina, now());
    }

private:
    // In this message Energy stands for health and Token for stamina. Times are seconds still to
    // wait, not points in time.
    qk::CAnsGetMineStatus recoveryTimes(const qk::CReqGetMineStatus&) const {
        return {.m_RecoverEnergyTime = m_health.secondsToFull(player().health, now()),
                .m_RecoverTokenTime = m_stamina.secondsToFull(player().stamina, now()),
                .m_NextEnergyRecoverTime = m_health.secondsToNext(player().health, now()),
                .m_NextTokenRecoverTime = m_stamina.secondsToNext(player().stamina, now()),
                .m_PreEnergyRecoverCD = m_health.interval,
                .m_PreTokenRecoverCD = m_stamina.interval};
    }

    qk::CAnsGetEscapeTime truce(const qk::CReqGetEscapeTime&) const {
        return {.m_EscapeTime = std::max(player().truceEnd - now(), 0)};
    }

    // A truce that ends at 0 lies in the past, so truce() then answers 0.
    void endTruce(const qk::CReqClearEscape&) { player().truceEnd = 0; }

    qk::CAnsGetClientData customData(const qk::CReqGetClientData&) const {
        qk::CAnsGetClientData answer;
        answer.m_ClientData.assign(player().customData);
        return answer;
    }

    void storeCustomData(const qk::CReqSetClientData& request) {
        player().customData = {request.m_ClientData1, request.m_ClientData2, request.m_ClientData3,
                               request.m_ClientData4};
    }

    Recovery m_health{.full = Player::kFullHealth, .interval = 300};
    Recovery m_stamina{.full = Player::kFullStamina, .interval = 1800};
};

const Enrol<Status> kStatus;

}  // namespace
}  // namespace sandbox
