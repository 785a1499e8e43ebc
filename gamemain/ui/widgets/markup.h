#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

/// One character or picture of a text with markup (docs/layouts.md), with the style in force there.
struct MarkupPiece {
    enum class Kind { Text, Picture };

    Kind kind = Kind::Text;
    std::string content;  ///< One UTF-8 character, or the picture's file.
    engine::Color color;
    bool ol = false;
    std::string link;
};

/// Splits a text into its pieces. Any bytes are accepted.
std::vector<MarkupPiece> parseMarkup(std::string_view text);

/// Markup that shows `text` as it is, with broken UTF-8 repaired. Everything that a player or a server
/// wrote goes through this before it becomes part of a rich label's text.
std::string escapeMarkup(std::string_view text);
