#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "sandbox/server/kit/feature.h"

namespace sandbox {

class WebServer;

/// Sells gold. It hears of payments from the channels' kits, as a real server does from the channels, and
/// credits them with their package's bonus and the VIP level that they reach.
class Payments : public Feature {
public:
    struct Payment {
        std::string order;
        int amount = 0;  ///< in hundredths of the currency unit

        bool operator==(const Payment&) const = default;
    };

    static constexpr const char* kPath = "/payment";

    explicit Payments(GameServer& owner);

    void listenOn(WebServer& web);
    /// Oldest first.
    const std::vector<Payment>& credited() const { return m_credited; }

private:
    void makeVeteran() override;
    void tick() override;
    void credit(const Payment& payment);

    /// Guards what the web server's threads hand over.
    std::mutex m_mutex;
    std::vector<Payment> m_reported;
    std::vector<Payment> m_credited;
    int m_lastOrderNumber = 7000;
};

}  // namespace sandbox
