#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sandbox {

/// A phone's network between the game server and its client. It draws from a luck of its own, so that a seed
/// gives the same weather whatever the features draw.
struct Weather {
    /// Each request is handled after a random delay of up to this, so that answers come late and cross.
    uint32_t longestDelayMs = 0;
    /// Keeps the answers in the order of their requests: each also waits for those asked before it.
    bool inOrder = false;
    /// Of each hundred requests, so many are never handled and never answered.
    int lostPercent = 0;
    /// Of each hundred requests, after so many the link drops within the longest delay. What the old link
    /// still had to answer is done, and its answers are lost.
    int droppedPercent = 0;
    /// Of each hundred answers of the last moments before a drop, so many come again on the next link.
    int repeatedPercent = 0;
    /// Of each hundred requests, so many are handled only after 10 to 40 s, as by a server under load; the
    /// link stays up meanwhile.
    int slowPercent = 0;
    /// Of each hundred requests, after so many the link falls silent: it stays up, but from then on nothing
    /// on it is handled or answered, heartbeats included, and nothing is sent on it, until the client ends
    /// it.
    int silentPercent = 0;
    /// A new connection is made at once but taken up only after a random delay of up to this.
    uint32_t longestConnectMs = 0;
    /// Of each hundred requests, so many are refused with an error answer that a server could give (short of
    /// gold, no tries left, not yet, a bad request) and not handled.
    int refusedPercent = 0;
    uint32_t seed = 1;

    bool isCalm() const {
        return longestDelayMs == 0 && lostPercent == 0 && droppedPercent == 0 && repeatedPercent == 0 &&
               slowPercent == 0 && silentPercent == 0 && longestConnectMs == 0 && refusedPercent == 0;
    }
    /// "calm", "phone", "storm" or "slow", or settings such as "delay=3000,lost=2,dropped=1,repeated=30,
    /// slow=5,silent=1,connect=5000,refused=3,inorder,seed=7", which may start with one of those names.
    /// Nothing for a text that says something else.
    static std::optional<Weather> parse(std::string_view text);

    bool operator==(const Weather&) const = default;
};

/// What the weather did so far.
struct WeatherFigures {
    int delayed = 0;  ///< Requests handled later than when they came.
    int lost = 0;     ///< Requests never answered, also those whose link dropped before their answer.
    int repeated = 0;
    int dropped = 0;
    int slow = 0;      ///< Requests handled after 10 s or more.
    int silenced = 0;  ///< Links that fell silent.
    int refused = 0;
    int connectsDelayed = 0;
};

}  // namespace sandbox
