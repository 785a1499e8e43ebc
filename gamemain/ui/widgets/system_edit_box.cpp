/*
 * Sizes an edit box from a sample text, and gives it a background and a placeholder.
 */
#include "gamemain/ui/widgets/system_edit_box.h"

namespace {
constexpr std::string_view kBackgroundFile = "image/common/null.png";
constexpr engine::Size kMargins{10, 12};
}  // namespace

// The sample counts in bytes: 8 of them at font size 20 make a box 8 * 20 + 10 = 170 wide and 20 +
// 12 = 32 high.
SystemEditBox::SystemEditBox(std::string_view placeholder, std::string_view widthSample, float fontSize)
    : EditBox(
          {fontSize * static_cast<float>(widthSample.size()) + kMargins.width, fontSize + kMargins.height},
          engine::NineSlice::fromFile(kBackgroundFile)) {
    setPlaceholder(placeholder);
}
