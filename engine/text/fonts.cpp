/*
 * Hands out shared fonts by name, opening each on first request, and owns the glyph atlas that
 * they are rendered into. Outline fonts stay in their map as long as this service lives, which
 * keeps the glyph addresses used as atlas keys valid. Bitmap fonts are held more loosely and can
 * be purged.
 */
#include "engine/text/fonts.h"

#include "engine/files/file_name.h"
#include "engine/files/files.h"
#include "engine/platform/console.h"
#include "engine/platform/host.h"
#include "engine/text/bitmap_font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

constexpr std::string_view kHostFont;
constexpr int32_t kLastPackageWithoutZeroWidth = 1989;

bool namesFontFile(std::string_view name) {
    return hasEnding(name, ".ttf") || hasEnding(name, ".ttc") || hasEnding(name, ".otf");
}

}  // namespace

Fonts::Fonts() : m_atlas(std::make_unique<GlyphAtlas>()) {}

Fonts::~Fonts() = default;

std::shared_ptr<Font> Fonts::font(std::string_view name) {
    if (!namesFontFile(name)) name = kHostFont;
    if (const auto found = m_fonts.find(name); found != m_fonts.end()) return found->second;
    // The result is kept even when it is null or the host's font under another name, so a bad file
    // is read and reported once. `open` may itself add the host's font to this map, which leaves a
    // `std::map` intact.
    return m_fonts.emplace(name, open(name)).first->second;
}

std::shared_ptr<Font> Fonts::open(std::string_view name) {
    auto opened = std::make_shared<Font>();
    if (name == kHostFont) {
        const std::string path = host().fontFile();
        if (opened->openFile(path)) return opened;
        consoleWarning("Cannot load the font {}: no text will be shown", path);
        return nullptr;
    }

    auto hostFont = font(kHostFont);
    auto data = files().readOptional(name);
    if (!data) return hostFont;
    if (!opened->openData(std::move(*data))) {
        consoleWarning("Cannot load the font {}: it is malformed", name);
        return hostFont;
    }
    // The fallback may be null; characters missing from this font then show its own
    // missing-character shape.
    opened->setFallback(std::move(hostFont));
    return opened;
}

std::shared_ptr<const BitmapFont> Fonts::bitmapFont(std::string_view path) {
    if (const auto found = m_bitmapFonts.find(path); found != m_bitmapFonts.end()) return found->second;
    auto loaded = BitmapFont::load(path);
    // Failures are not remembered: the next request loads the file again.
    if (!loaded) return nullptr;
    return m_bitmapFonts.emplace(path, std::make_shared<BitmapFont>(std::move(*loaded))).first->second;
}

bool Fonts::checkSupportZeroWidthAble() {
    if (!m_zeroWidthMode) {
        const auto version = java().callInt({"com/qorvex/helper/GameUtil", "getApkVersionNo"});
        // Package 1989 gives off and 1990 gives on; an unknown version counts as 0, which is off.
        m_zeroWidthMode = version.value_or(0) > kLastPackageWithoutZeroWidth;
        console("Zero-width labels are {}", *m_zeroWidthMode ? "on" : "off");
    }
    return *m_zeroWidthMode;
}

void Fonts::purgeUnused() {
    // A count of 1 means that this map is the sole owner.
    std::erase_if(m_bitmapFonts, [](const auto& entry) { return entry.second.use_count() == 1; });
}

Size measureText(std::string_view text, std::string_view fontName, float fontSize) {
    return layOutText(text, {std::string(fontName), fontSize}).size;
}

}  // namespace engine
