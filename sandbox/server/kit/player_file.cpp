/*
 * Turns a kept game into JSON text and back, and holds it in a file. The fields overloads sit in
 * the records' namespace, where kept.h finds them by argument-dependent lookup, and each serves
 * both directions. Their key strings are the file format: once a key is renamed, a value under the
 * old one is ignored and the base's value stays. A text that does not parse or has a value of the
 * wrong kind yields no game rather than part of one.
 */
#include "sandbox/server/kit/player_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sandbox/server/kit/kept.h"

namespace sandbox {

// Each record's fields, listed once for writing and reading.

void fields(auto& io, Stack& stack) {
    io("id", stack.id);
    io("count", stack.count);
}

void fields(auto& io, Card& card) {
    io("id", card.id);
    io("level", card.level);
    io("exp", card.exp);
    io("innerLevel", card.innerLevel);
    io("quality", card.quality);
    io("qualityAttr", card.qualityAttr);
    io("trained", card.trained);
    io("pointsSpent", card.pointsSpent);
}

void fields(auto& io, Equip& piece) {
    io("id", piece.id);
    io("level", piece.level);
    io("exp", piece.exp);
}

void fields(auto& io, Slot& slot) {
    io("card", slot.card);
    io("worn", slot.worn);
}

void fields(auto& io, Story& story) {
    io("map", story.map);
    io("chapter", story.chapter);
    io("scenario", story.scenario);
    io("step", story.step);
    io("backgroundId", story.backgroundId);
    // The list may have another length than before, but each score must lie in 0 to 255.
    io("scores", story.scores);
    io("extraAwards", story.extraAwards);
}

void fields(auto& io, Player& player) {
    io("uid", player.uid);
    io("name", player.name);
    io("sex", player.sex);
    io("level", player.level);
    io("exp", player.exp);
    io("vip", player.vip);
    io("recharge", player.recharge);
    io("frozenUntil", player.frozenUntil);
    io("maxSlaves", player.maxSlaves);
    io("gold", player.gold);
    io("silver", player.silver);
    io("health", player.health);
    io("stamina", player.stamina);
    io("souls", player.souls);
    io("attainment", player.attainment);
    io("points", player.points);
    io("truceEnd", player.truceEnd);
    io("items", player.items);
    io("equipment", player.equipment);
    io("cards", player.cards);
    io("formation", player.formation);
    io("openSlots", player.openSlots);
    // Takes exactly kAttributeTypeCount numbers: when that constant changes, games saved with the
    // old count are refused.
    io("formationBonus", player.formationBonus);
    io("customData", player.customData);
    io("story", player.story);
}

void fields(auto& io, KeptGame& game) {
    io("player", game.player);
    io("accounts", game.accountHashes);
    io("features", game.features);
}

std::string toJson(const KeptGame& game) {
    // The fields overloads take their record by non-const reference, even for writing, so a const
    // game has to be copied.
    KeptGame copy = game;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    return Json::writeString(builder, kept::toValue(copy)) + "\n";
}

std::optional<KeptGame> fromJson(const std::string& text, const KeptGame& base) {
    Json::Value json;
    std::string errors;
    std::istringstream stream(text);
    if (!Json::parseFromStream(Json::CharReaderBuilder(), stream, &json, &errors)) return std::nullopt;
    // The copy supplies the values that the text lacks, and takes half-done changes with it when
    // fromValue throws.
    KeptGame game = base;
    try {
        kept::fromValue(json, game);
    } catch (const kept::WrongKind&) {
        return std::nullopt;
    }
    return game;
}

std::optional<KeptGame> loadGame(const std::string& path, const KeptGame& base) {
    std::ifstream file(path, std::ios::binary);
    // With no file, the base is the game; a file that exists but cannot be opened gives nullopt,
    // so a caller can tell the two apart.
    if (!file) return std::filesystem::exists(path) ? std::nullopt : std::optional(base);
    std::ostringstream text;
    text << file.rdbuf();
    return fromJson(text.str(), base);
}

bool saveGame(const std::string& path, const KeptGame& game) {
    // Lies in the same directory, so that the rename can replace the old file in one step.
    const std::string beside = path + ".new";
    {
        std::ofstream file(beside, std::ios::binary | std::ios::trunc);
        // The flush brings out a write error, such as a full disk, before the rename; on failure
        // the old file is untouched.
        if (!(file << toJson(game)) || !file.flush()) return false;
    }
    std::error_code failed;
    std::filesystem::rename(beside, path, failed);
    return !failed;
}

}  // namespace sandbox
