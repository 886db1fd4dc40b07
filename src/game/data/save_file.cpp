/*
 * Reads and writes the player's save as JSON. Loading runs from GetGameData through ReadGame and
 * ReadSettings, which start from default records and overwrite what the file holds. Numbers out of
 * range are clamped, while a wrong type or an unknown key rejects the whole save. Saving goes
 * through WriteGame, whose keys must match those that the readers know.
 */
#include "game/data/save_file.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/storage/user_files.hpp"

namespace thornveil {

namespace {

/// Read unordered: keeping the file's order costs a search of every earlier key for each new one.
using Document = nlohmann::json;

constexpr std::string_view kWhose = "Your progress";

/// The widest canvas, 21:9. A control placed beyond it could never be dragged back.
constexpr Vec2 kCanvasReach{2520, 1080};

/// A save that parses, but is not one that the game wrote.
[[noreturn]] void NotASave(std::string_view where, std::string_view problem) {
    // The throw leaves every reader at once, so a half-read record is never returned.
    throw Fault(fmt::format("{} {}", where, problem));
}

/// Hands each member to `read`, which answers false for a key that the game never writes.
template <class Read>
void EachMember(const Document& object, std::string_view where, Read&& read) {
    // The place and the key are joined for the message: an unknown "foo" in the settings reads
    // "setingData.foo is not the game's". A key added to WriteGame needs a branch in its reader
    // too, or the next load refuses the save. Dropping a branch likewise refuses saves that still
    // hold the key.
    if (!object.is_object()) NotASave(where, "is not an object");
    for (const auto& [key, value] : object.items()) {
        if (!read(key, value)) NotASave(fmt::format("{}.{}", where, key), "is not the game's");
    }
}

/// What is missing keeps its default.
template <class Read>
void EachElement(const Document& array, std::string_view where, Read&& read) {
    if (!array.is_array()) NotASave(where, "is not a list");
    // The callers use the index on arrays of exactly kControls elements without another check, so
    // a longer list must be stopped here. A shorter one is accepted.
    if (array.size() > SetingData::kControls) NotASave(where, "has more entries than there are controls");
    for (std::size_t i = 0; i < array.size(); ++i) read(i, array[i]);
}

/// What is out of range is brought within the range that the game itself could have written.
template <class Number>
void Take(const Document& value, std::string_view where, Number& field, double min, double max) {
    if (!value.is_number()) NotASave(where, "is not a number");
    // Clamping happens before the conversion, while the value is still a double. For LevelIndex,
    // 300 becomes 4 and -1 becomes 0; converting first would wrap 300 to 44 in its eight bits. A
    // fraction is cut off, so 2.7 becomes 2.
    field = static_cast<Number>(std::clamp(value.get<double>(), min, max));
}

void Take(const Document& value, std::string_view where, bool& field) {
    if (!value.is_boolean()) NotASave(where, "is not true or false");
    field = value.get<bool>();
}

void Take(const Document& value, std::string_view where, std::string& field) {
    if (!value.is_string()) NotASave(where, "is not a text");
    field = value.get<std::string>();
}

// The position comes in holding the control's default, so a missing axis keeps it. For the
// joystick, {"x": 3000} yields (2520, 250).
Vec2 ReadPosition(const Document& json, Vec2 position) {
    EachMember(json, "postion_Button", [&position](const std::string& key, const Document& value) {
        if (key == "x") {
            Take(value, "x", position.x, -kCanvasReach.x, kCanvasReach.x);
        } else if (key == "y") {
            Take(value, "y", position.y, -kCanvasReach.y, kCanvasReach.y);
        } else {
            return false;
        }
        return true;
    });
    return position;
}

SetingData ReadSettings(const Document& json) {
    SetingData settings;
    EachMember(json, "setingData", [&settings](const std::string& key, const Document& value) {
        if (key == "postion_Button") {
            EachElement(value, key, [&](std::size_t i, const Document& element) {
                settings.postion_Button[i] = ReadPosition(element, settings.postion_Button[i]);
            });
        } else if (key == "size_Button") {
            EachElement(value, key, [&](std::size_t i, const Document& element) {
                Take(element, key, settings.size_Button[i], SetingData::kMinSize, SetingData::kMaxSize);
            });
        } else if (key == "alpha_Button") {
            EachElement(value, key, [&](std::size_t i, const Document& element) {
                Take(element, key, settings.alpha_Button[i], SetingData::kMinAlpha, 1);
            });
        } else if (key == "volume_Music") {
            Take(value, key, settings.volume_Music, 0, 1);
        } else if (key == "volume_Sound") {
            Take(value, key, settings.volume_Sound, 0, 1);
        } else if (key == "fixdeMovingRocker") {
            Take(value, key, settings.fixdeMovingRocker);
        } else if (key == "usePixelate") {
            Take(value, key, settings.usePixelate);
        } else {
            return false;
        }
        return true;
    });
    return settings;
}

GameData ReadGame(const Document& json) {
    GameData data;
    EachMember(json, "the save", [&data](const std::string& key, const Document& value) {
        if (key == "playerName") {
            Take(value, key, data.playerName);
        } else if (key == "LevelIndex") {
            Take(value, key, data.LevelIndex, 0, GameData::kLastLevel);
        } else if (key == "Zav1_1") {
            // The marker is checked for its type and then dropped, so the record keeps the default
            // one and the next save writes that. The branch must stay, because the key is in every
            // save and would otherwise count as unknown.
            std::string marker;
            Take(value, key, marker);
        } else if (key == "setingData") {
            data.setingData = ReadSettings(value);
        } else {
            return false;
        }
        return true;
    });
    return data;
}

std::string WriteGame(const GameData& data) {
    const SetingData& settings = data.setingData;
    nlohmann::ordered_json positions = nlohmann::ordered_json::array();
    // A braced list in which every element is a pair led by a string becomes a JSON object, so
    // each position is written as an object with x and y, the form that ReadPosition expects.
    for (const Vec2 position : settings.postion_Button) positions.push_back({{"x", position.x}, {"y", position.y}});

    const nlohmann::ordered_json json = {
        {"playerName", data.playerName},
        {"LevelIndex", data.LevelIndex},
        {"Zav1_1", data.Zav1_1},
        {"setingData",
         {{"postion_Button", positions},
          {"size_Button", settings.size_Button},
          {"alpha_Button", settings.alpha_Button},
          {"volume_Music", settings.volume_Music},
          {"volume_Sound", settings.volume_Sound},
          {"fixdeMovingRocker", settings.fixdeMovingRocker},
          {"usePixelate", settings.usePixelate}}},
    };
    // Writes one compact line and leaves non-ASCII text as UTF-8. With the replace handler, a
    // broken byte sequence in the player's name turns into a replacement character; the default
    // handler would throw and the save would fail.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string GameData::Path() {
    return UserFiles::PathOf("GameData.json");
}

GameData Extend_A::GetGameData() {
    try {
        // A missing file and an empty one both end up as empty text, which counts as a new game
        // and not as damage.
        const std::string text = Extend_C::ReadLoadFile(GameData::Path()).value_or("");
        if (text.empty()) {
            Log::Info("空数据");
            return {};
        }
        return ReadGame(Document::parse(text));
    } catch (const std::exception& damage) {
        // Reached when reading, parsing or checking the file throws. The file is handed to
        // SetAside with the reason, and play starts from the defaults.
        UserFiles::SetAside(GameData::Path(), damage, kWhose);
        return {};
    }
}

void Extend_A::SaveGameData(const GameData& data) {
    // The text is complete before Replace is called, so an error while building it leaves the file
    // untouched. Nothing is caught here, so a failure reaches the caller.
    UserFiles::Replace(GameData::Path(), WriteGame(data), kWhose);
}

std::optional<std::string> Extend_C::ReadLoadFile(const std::string& path) {
    return UserFiles::Read(path);
}

}  // namespace thornveil
