/*
 * Answers the client's recharge questions and turns reported payments into gold, recharge total
 * and VIP level. A report waits in `m_reported` under the mutex until `tick` takes the whole batch
 * and credits it in order of arrival, so the player changes there and not inside a web request.
 */
#include "sandbox/server/recharge.h"

#include <httplib.h>

#include "gamemain/shared/parse_number.h"
#include "netpackets/messages/shop.h"
#include "sandbox/server/kit/web_server.h"

namespace sandbox {
namespace {

constexpr int kHttpBadRequest = 400;
constexpr int kHundredthsPerGold = 10;
constexpr int kHundredthsPerUnit = 100;
constexpr const char* kPackages = "sandbox/recharge.csv";
constexpr const char* kVipSteps = "config/etc/PrepayVip.csv";

const Enrol<Payments> kPayments;

}  // namespace

Payments::Payments(GameServer& owner) : Feature(owner) {
    handle(
        [this](const qk::CReqGetRechargeForm&) {
            qk::CAnsGetRechargeForm answer;
            for (const Row& package : content().rows(kPackages)) {
                // A package's id is its price in whole currency units: id 6 shows 6 * 100 / 10 =
                // 60 gold.
                answer.m_RechargeForm.AddOneItem(
                    {.m_RechargeMoney = package.id(),
                     .m_Gold = package.id() * kHundredthsPerUnit / kHundredthsPerGold,
                     .m_Rebate = package.number("bonus")});
            }
            return answer;
        },
        [this](const qk::CReqGetGlodNum&) { return qk::CAnsGetGlodNum{.m_Recharge = player().recharge}; },
        [this](const qk::CReqGetOrderNumber&) {
            return qk::CAnsGetOrderNumber{.m_OrderNumber = ++m_lastOrderNumber};
        });
}

void Payments::makeVeteran() {
    // Matches the recharge total to the VIP level the role already has. Without a row for that
    // level the total stays as it was.
    if (const Row* step = content().findRow(kVipSteps, player().vip))
        player().recharge = step->number("total_recharge");
}

void Payments::listenOn(WebServer& web) {
    // The handler holds `this`, so the web server has to stop before this feature is destroyed.
    web.serve(kPath, [this](const httplib::Request& request, httplib::Response& response) {
        Payment payment{request.get_param_value("order"), parseInt(request.get_param_value("amount"))};
        if (payment.order.empty() || payment.amount <= 0) {
            response.status = kHttpBadRequest;
            return;
        }
        const std::scoped_lock lock(m_mutex);
        m_reported.push_back(std::move(payment));
    });
}

void Payments::tick() {
    const std::scoped_lock lock(m_mutex);
    for (const Payment& payment : std::exchange(m_reported, {})) credit(payment);
}

void Payments::credit(const Payment& payment) {
    const int gold = payment.amount / kHundredthsPerGold;
    // An amount of 600 looks for package 6; if there is none, the gold comes without a bonus.
    const Row* package = content().findRow(kPackages, payment.amount / kHundredthsPerUnit);
    player().gain(award::gold(gold + (package ? package->number("bonus") : 0)));
    // The total grows by the paid gold alone, so a bonus does not count towards the VIP level.
    player().recharge += gold;
    for (const Row& step : content().rows(kVipSteps)) {
        // Ends at the highest step reached, in whatever order the rows stand, and never lowers a
        // level the player already has.
        if (player().recharge >= step.number("total_recharge"))
            player().vip = std::max(player().vip, step.id());
    }
    m_credited.push_back(payment);
}

}  // namespace sandbox
