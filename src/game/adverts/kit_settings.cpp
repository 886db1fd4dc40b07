/*
 * Looks up entries of `oterData` on each call and reads whole numbers from their text, naming the
 * key when it throws.
 */
#include "game/adverts/kit_settings.hpp"

#include <charconv>

#include "engine/core/fault.hpp"
#include "game/data/global_variables.hpp"

namespace thornveil::KitSettings {

std::string Text(const std::string& key) {
    const auto& settings = GlobalVariables::GetVariables().oterData;
    if (!settings.ContainsKey(key)) throw AssetError("GlobalVariables: oterData." + key + " is missing");
    return settings[key];
}

std::int64_t Number(const std::string& key) {
    const std::string text = Text(key);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops without an error at the "a" of "12a", so the end must also be the string's
    // terminator.
    if (error != std::errc() || *end != '\0') throw AssetError("GlobalVariables: oterData." + key + " is no number");
    return number;
}

}  // namespace thornveil::KitSettings
