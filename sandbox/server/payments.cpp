/*
 * Takes payment reports over HTTP and credits them to the player later. The web handler checks a
 * report and queues it under the mutex; `tick` empties the queue and passes the payments to
 * `credit`, so the player's gold changes there and not inside a web request.
 */
#include "sandbox/server/payments.h"

#include <httplib.h>

#include "gamemain/parse_number.h"
#include "sandbox/server/kit/web_server.h"

namespace sandbox {
namespace {

constexpr int kHttpBadRequest = 400;
constexpr int kHundredthsPerGold = 10;

const Enrol<Payments> kPayments;

}  // namespace

void Payments::listenOn(WebServer& web) {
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
    // An amount of 600 hundredths gives 600 / 10 = 60 gold; a remainder below 10 is dropped.
    const int gold = payment.amount / kHundredthsPerGold;
    player().gain(award::gold(gold));
    player().recharge += gold;
    m_credited.push_back(payment);
}

}  // namespace sandbox
