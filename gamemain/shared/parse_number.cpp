#include "gamemain/shared/parse_number.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

int32_t parseInt(std::string_view text) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(parseInt64(text), Limits::min(), Limits::max()));
}

int64_t parseInt64(std::string_view text) {
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

float parseFloat(std::string_view text) {
    const float value = std::strtof(std::string(text).c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0f;
}
