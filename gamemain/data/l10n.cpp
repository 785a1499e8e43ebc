/*
 * Looks up texts by number, reports those that `localized` misses and fills patterns with
 * arguments.
 */
#include "gamemain/data/l10n.h"

#include "engine/platform/misses.h"
#include "gamemain/data/l10n_string_table.h"

bool hasText(TextId id) {
    return L10NStringTable::instance().get(id.number) != nullptr;
}

LocalizedText localized(TextId id) {
    const char* text = L10NStringTable::instance().get(id.number);
    if (!text) engine::reportMiss(engine::MissKind::Text, std::to_string(id.number));
    return text;
}

LocalizedText localizedList(TextId id, std::initializer_list<FormatArg> args) {
    const LocalizedText pattern = localized(id);
    // Returned before formatting, so that the result still counts as missing.
    if (pattern.isMissing()) return {};
    return formatList(pattern, args);
}
