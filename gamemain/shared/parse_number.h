#pragma once

#include <cstdint>
#include <string_view>

// Lenient readers for numbers in files and settings: blanks and a sign may lead, whatever follows the number
// is ignored, and text that starts with no number is 0.

/// A value beyond the type's range gives the nearest that fits.
int32_t parseInt(std::string_view text);
int64_t parseInt64(std::string_view text);

/// Always finite: "nan", "inf" and values beyond the range give 0.
float parseFloat(std::string_view text);
