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
    uint32_t seed = 1;

    bool isCalm() const {
        return longestDelayMs == 0 && lostPercent == 0 && droppedPercent == 0 && repeatedPercent == 0;
    }
    /// "calm", "phone" or "storm", or settings such as
    /// "delay=3000,lost=2,dropped=1,repeated=30,inorder,seed=7", which may start with one of those names.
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
};

}  // namespace sandbox
