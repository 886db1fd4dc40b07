#include "game/data/save_file.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/storage/user_files.hpp"

namespace thornveil {

namespace {

using Document = nlohmann::ordered_json;

/// The widest canvas, 21:9. A control placed beyond it could never be dragged back.
constexpr Vec2 kCanvasReach{2520, 1080};

const Document& Member(const Document& object, const char* key) {
    static const Document missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

const Document& Element(const Document& array, std::size_t index) {
    static const Document missing;
    return array.is_array() && index < array.size() ? array[index] : missing;
}

template <class Number>
void Take(const Document& value, Number& field, double min, double max) {
    if (value.is_number()) field = static_cast<Number>(std::clamp(value.get<double>(), min, max));
}

void Take(const Document& value, bool& field) {
    if (value.is_boolean()) field = value.get<bool>();
}

SetingData ReadSettings(const Document& json) {
    SetingData settings;
    for (std::size_t i = 0; i < SetingData::kControls; ++i) {
        const Document& position = Element(Member(json, "postion_Button"), i);
        Take(Member(position, "x"), settings.postion_Button[i].x, -kCanvasReach.x, kCanvasReach.x);
        Take(Member(position, "y"), settings.postion_Button[i].y, -kCanvasReach.y, kCanvasReach.y);
        Take(Element(Member(json, "size_Button"), i), settings.size_Button[i], SetingData::kMinSize,
             SetingData::kMaxSize);
        Take(Element(Member(json, "alpha_Button"), i), settings.alpha_Button[i], 0, 1);
    }
    Take(Member(json, "volume_Music"), settings.volume_Music, 0, 1);
    Take(Member(json, "volume_Sound"), settings.volume_Sound, 0, 1);
    Take(Member(json, "fixdeMovingRocker"), settings.fixdeMovingRocker);
    Take(Member(json, "usePixelate"), settings.usePixelate);
    return settings;
}

GameData ReadGame(const Document& json) {
    GameData data;
    if (const Document& name = Member(json, "playerName"); name.is_string()) data.playerName = name.get<std::string>();
    Take(Member(json, "LevelIndex"), data.LevelIndex, 0, GameData::kLastLevel);
    data.setingData = ReadSettings(Member(json, "setingData"));
    return data;
}

std::string WriteGame(const GameData& data) {
    const SetingData& settings = data.setingData;
    Document positions = Document::array();
    for (const Vec2 position : settings.postion_Button) positions.push_back({{"x", position.x}, {"y", position.y}});

    const Document json = {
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
    return json.dump(-1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace

std::string GameData::Path() {
    return UserFiles::PathOf("GameData.json");
}

GameData Extend_A::GetGameData() {
    try {
        const std::string text = Extend_C::ReadLoadFile(GameData::Path()).value_or("");
        if (text.empty()) {
            Log::Info("空数据");
            return {};
        }
        const Document json = Document::parse(text);
        if (!json.is_object()) throw Fault("it holds no saved game");
        return ReadGame(json);
    } catch (const std::exception& damage) {
        UserFiles::SetAside(GameData::Path(), damage.what());
        return {};
    }
}

void Extend_A::SaveGameData(const GameData& data) {
    UserFiles::Replace(GameData::Path(), WriteGame(data));
}

std::optional<std::string> Extend_C::ReadLoadFile(const std::string& path) {
    return UserFiles::Read(path);
}

}  // namespace thornveil
