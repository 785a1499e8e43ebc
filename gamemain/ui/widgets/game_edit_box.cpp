/*
 * Measures a text by display width, counting only the first byte of each character.
 */
#include "gamemain/ui/widgets/game_edit_box.h"

#include "engine/platform/utf8.h"

int _utf8_calcCharCount_float(std::string_view text) {
    constexpr int kNarrowTenths = 12;
    constexpr int kWideTenths = 20;
    int tenths = 0;
    for (const char byte : text) {
        if (engine::utf8::isContinuation(byte)) continue;
        tenths += static_cast<unsigned char>(byte) < 0xC0 ? kNarrowTenths : kWideTenths;
    }
    // Whole tenths are rounded up once, at the end: two ASCII characters and one other give 12 +
    // 12 + 20 = 44, so 5.
    return (tenths + 9) / 10;
}
