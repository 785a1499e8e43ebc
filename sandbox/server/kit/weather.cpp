#include "sandbox/server/kit/weather.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <type_traits>

namespace sandbox {
namespace {

struct NamedWeather {
    std::string_view name;
    Weather weather;
};

constexpr std::array kNamedWeathers{
    NamedWeather{"calm", {}},
    NamedWeather{"phone",
                 {.longestDelayMs = 3000, .lostPercent = 2, .droppedPercent = 1, .repeatedPercent = 30}},
    NamedWeather{"storm",
                 {.longestDelayMs = 8000, .lostPercent = 5, .droppedPercent = 3, .repeatedPercent = 60}},
    // A phone's network in front of a server under load.
    NamedWeather{"slow",
                 {.longestDelayMs = 3000,
                  .lostPercent = 2,
                  .droppedPercent = 1,
                  .repeatedPercent = 30,
                  .slowPercent = 4,
                  .silentPercent = 1,
                  .longestConnectMs = 5000,
                  .refusedPercent = 3}},
};

/// A whole number up to `highest`, and nothing else.
bool readNumber(std::string_view text, auto& number, uint32_t highest) {
    uint32_t read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size() || read > highest) return false;
    number = static_cast<std::remove_reference_t<decltype(number)>>(read);
    return true;
}

bool apply(std::string_view setting, Weather& weather) {
    const auto named = std::ranges::find(kNamedWeathers, setting, &NamedWeather::name);
    if (named != kNamedWeathers.end()) {
        weather = named->weather;
        return true;
    }
    if (setting == "inorder") return weather.inOrder = true;
    const size_t equals = setting.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = setting.substr(0, equals), value = setting.substr(equals + 1);
    constexpr uint32_t kLongestDelayMs = 600'000;
    if (name == "delay") return readNumber(value, weather.longestDelayMs, kLongestDelayMs);
    if (name == "seed") return readNumber(value, weather.seed, UINT32_MAX);
    if (name == "lost") return readNumber(value, weather.lostPercent, 100);
    if (name == "dropped") return readNumber(value, weather.droppedPercent, 100);
    if (name == "repeated") return readNumber(value, weather.repeatedPercent, 100);
    if (name == "slow") return readNumber(value, weather.slowPercent, 100);
    if (name == "silent") return readNumber(value, weather.silentPercent, 100);
    if (name == "connect") return readNumber(value, weather.longestConnectMs, kLongestDelayMs);
    if (name == "refused") return readNumber(value, weather.refusedPercent, 100);
    return false;
}

}  // namespace

std::optional<Weather> Weather::parse(std::string_view text) {
    Weather weather;
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        if (!apply(text.substr(start, comma - start), weather)) return std::nullopt;
        start = comma + 1;
    }
    return weather;
}

}  // namespace sandbox
