#include "sandbox/server/kit/player_file.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include <json/json.h>

namespace sandbox {
namespace {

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
    io("formationBonus", player.formationBonus);
    io("customData", player.customData);
    io("story", player.story);
}

void fields(auto& io, KeptGame& game) {
    io("player", game.player);
    io("accounts", game.accountHashes);
}

template <class T>
struct IsMap : std::false_type {};
template <class V>
struct IsMap<std::map<std::string, V>> : std::true_type {};

Json::Value toValue(auto& value);

struct Writer {
    Json::Value& object;
    void operator()(const char* name, auto& value) const { object[name] = toValue(value); }
};

Json::Value toValue(auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        return Json::UInt64{value};
    } else if constexpr (std::is_integral_v<T>) {
        return Json::Int64{value};
    } else if constexpr (IsMap<T>::value) {
        Json::Value object(Json::objectValue);
        for (auto& [key, each] : value) object[key] = toValue(each);
        return object;
    } else if constexpr (requires { value.begin(); }) {
        Json::Value list(Json::arrayValue);
        for (auto& each : value) list.append(toValue(each));
        return list;
    } else {
        Json::Value object(Json::objectValue);
        Writer writer{object};
        fields(writer, value);
        return object;
    }
}

/// Throws at a value of the wrong kind; the caller turns that into no game.
void fromValue(const Json::Value& json, auto& value);

struct Reader {
    const Json::Value& object;
    void operator()(const char* name, auto& value) const {
        if (object.isMember(name)) fromValue(object[name], value);
    }
};

void fromValue(const Json::Value& json, auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    const auto require = [](bool holds) {
        if (!holds) throw std::invalid_argument("a kept game's value has the wrong kind");
    };
    if constexpr (std::is_same_v<T, std::string>) {
        require(json.isString());
        value = json.asString();
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        require(json.isUInt64());
        value = json.asUInt64();
    } else if constexpr (std::is_integral_v<T>) {
        require(json.isInt64() && json.asInt64() >= std::numeric_limits<T>::min() &&
                json.asInt64() <= std::numeric_limits<T>::max());
        value = static_cast<T>(json.asInt64());
    } else if constexpr (IsMap<T>::value) {
        require(json.isObject());
        value.clear();
        for (const std::string& key : json.getMemberNames()) fromValue(json[key], value[key]);
    } else if constexpr (requires { value.resize(0); }) {
        require(json.isArray());
        value.resize(json.size());
        for (Json::ArrayIndex at = 0; at < json.size(); ++at) fromValue(json[at], value[at]);
    } else if constexpr (requires { value.begin(); }) {
        require(json.isArray() && json.size() == value.size());
        for (Json::ArrayIndex at = 0; at < json.size(); ++at) fromValue(json[at], value[at]);
    } else {
        require(json.isObject());
        Reader reader{json};
        fields(reader, value);
    }
}

}  // namespace

std::string toJson(const KeptGame& game) {
    KeptGame copy = game;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    return Json::writeString(builder, toValue(copy)) + "\n";
}

std::optional<KeptGame> fromJson(const std::string& text, const KeptGame& base) {
    Json::Value json;
    std::string errors;
    std::istringstream stream(text);
    if (!Json::parseFromStream(Json::CharReaderBuilder(), stream, &json, &errors)) return std::nullopt;
    KeptGame game = base;
    try {
        fromValue(json, game);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    return game;
}

std::optional<KeptGame> loadGame(const std::string& path, const KeptGame& base) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::filesystem::exists(path) ? std::nullopt : std::optional(base);
    std::ostringstream text;
    text << file.rdbuf();
    return fromJson(text.str(), base);
}

bool saveGame(const std::string& path, const KeptGame& game) {
    const std::string beside = path + ".new";
    {
        std::ofstream file(beside, std::ios::binary | std::ios::trunc);
        if (!(file << toJson(game)) || !file.flush()) return false;
    }
    std::error_code failed;
    std::filesystem::rename(beside, path, failed);
    return !failed;
}

}  // namespace sandbox
