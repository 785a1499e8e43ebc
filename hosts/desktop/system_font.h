#pragma once

namespace desktop {

/// WenQuanYi Micro Hei, where Debian installs it: Latin and Chinese letters in one file.
inline constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace desktop
