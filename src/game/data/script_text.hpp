#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"

namespace thornveil {

/// One line of a script.
struct Text_str {
    static constexpr float speed = 20;  ///< The standard typing speed, in characters a second.

    std::string text;

    /// In characters, not bytes.
    int length() const;
    static Text_str Null() { return {}; }
};

struct TextAsset {
    std::string text;
};

namespace Extend_C {

inline constexpr std::string_view OriginalName = "Miravel";  ///< The hero's name until the player has one.
inline constexpr std::string_view SceneAnimationName = "SceneAnimation";

const std::string& PlayerName();

/// Fills in "[OriginalName]" and "[PlayerName]" and splits at every line feed. The player's name comes from a file,
/// so its punctuation goes in as full-width look-alikes, which mean nothing to the markup. A script that is missing,
/// empty or longer than 255 lines is logged and yields no lines.
std::vector<Text_str> TextAssetToText_str(const std::optional<TextAsset>& asset);
/// The same for the resource `name` + ".txt".
std::vector<Text_str> LoadText_str(const std::string& name);

inline std::string StringToString(std::string text) {
    return text;
}

/// The text without its hidden groups ("=" and three more characters), and four for each group left out.
std::pair<std::string, int> QuickFill(std::string_view data);
/// The same text, and the last position in `data`, in characters, at which what was visible equalled `contrast`.
std::pair<std::string, int> QuickFill(std::string_view data, std::string_view contrast);

}  // namespace Extend_C

namespace Extend_A {

/// Raised by the script command of the same name.
Event<const std::string&>& Event_Dialogue();

/// "MM:SS.CC"; the minutes wrap at an hour.
std::string ToTime(float seconds);

}  // namespace Extend_A

}  // namespace thornveil
