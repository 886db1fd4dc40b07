/*
 * Turns script text into lines and works out how much of a line is visible. Loading reads a
 * resource, fills in the names and only then splits the text. All counting is in UTF-8 characters,
 * a first byte together with its continuation bytes. Both forms of `QuickFill` consume their view
 * from the front through `TakeStep`, so they agree on what is hidden.
 */
#include "game/data/script_text.hpp"

#include <cctype>

#include "game/data/data_list.hpp"
#include "game/data/loaded_game.hpp"

namespace thornveil {

namespace {

// `QuickFill` tells a hidden group from a visible character by this return value of `TakeStep`, so
// it must not be 1.
constexpr int kHiddenGroupLength = 4;

struct DialogueEvent {
    Event<const std::string&> event;
};

bool ContinuesCharacter(char byte) {
    // Continuation bytes run from 0x80 to 0xbf, their top two bits being 10.
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

std::string_view TakeCharacter(std::string_view& text) {
    // The first byte is taken whatever it is, so text that is not empty always gets shorter and
    // the loops that call this come to an end.
    std::size_t size = text.empty() ? 0 : 1;
    while (size < text.size() && ContinuesCharacter(text[size])) ++size;
    const std::string_view character = text.substr(0, size);
    text.remove_prefix(size);
    return character;
}

/// Moves one character of `data` to `visible`, or drops one hidden group. Returns the characters passed.
int TakeStep(std::string_view& data, std::string& visible) {
    if (data.front() != '=') {
        visible += TakeCharacter(data);
        return 1;
    }
    // A group that the text cuts short still counts as four, since taking from an empty view
    // yields nothing.
    for (int i = 0; i < kHiddenGroupLength; ++i) TakeCharacter(data);
    return kHiddenGroupLength;
}

/// The UTF-8 of the full-width form of a printable ASCII character.
std::string FullWidth(unsigned char ascii) {
    // '=' is 0x3d, which gives 0xff1d and the bytes ef bc 9d. The first byte is the same for the
    // whole printable range.
    const unsigned code = ascii + 0xfee0u;
    return {'\xef', static_cast<char>(0x80 | ((code >> 6) & 0x3f)), static_cast<char>(0x80 | (code & 0x3f))};
}

std::string WithoutMarkup(std::string_view name) {
    std::string inert;
    for (const unsigned char byte : name) {
        // Bytes from 0x80 up are left alone, so characters of several bytes survive intact.
        const bool isMarkup = byte < 0x80 && std::ispunct(byte) && byte != '-' && byte != '\'' && byte != '_';
        if (isMarkup) {
            inert += FullWidth(byte);
        } else {
            // Control characters become spaces; a line feed in the name would otherwise split the
            // script line.
            inert += byte < ' ' ? ' ' : static_cast<char>(byte);
        }
    }
    return inert;
}

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains its own placeholder
    // cannot loop forever.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

int Text_str::length() const {
    return static_cast<int>(text.size() - std::ranges::count_if(text, ContinuesCharacter));
}

const std::string& Extend_C::PlayerName() {
    return LoadedGame::gameData().playerName;
}

std::vector<Text_str> Extend_C::TextAssetToText_str(const std::optional<TextAsset>& asset) {
    if (!asset || asset->text.empty()) {
        Log::Exception("文件加载失败=>");
        return {};
    }
    std::string text = asset->text;
    ReplaceAll(text, "[OriginalName]", OriginalName);
    ReplaceAll(text, "[PlayerName]", WithoutMarkup(PlayerName()));

    // There is one line from the start, and a closing line feed adds an empty one: "a", a line
    // feed, "b" and a line feed make three lines.
    std::vector<Text_str> lines(1);
    for (const char byte : text) {
        if (byte == '\n') {
            lines.emplace_back();
        } else {
            lines.back().text += byte;
        }
    }
    if (lines.size() <= kLongestList) return lines;
    Log::Exception("A script may have {} lines, and the one that begins '{}' has {}", kLongestList, lines[0].text,
                   lines.size());
    return {};
}

std::vector<Text_str> Extend_C::LoadText_str(const std::string& name) {
    const auto text = Resources::TryReadFile(name + ".txt");
    return TextAssetToText_str(text ? std::optional(TextAsset{*text}) : std::nullopt);
}

std::pair<std::string, int> Extend_C::QuickFill(std::string_view data) {
    std::string visible;
    int hidden = 0;
    while (!data.empty()) {
        if (TakeStep(data, visible) == kHiddenGroupLength) hidden += kHiddenGroupLength;
    }
    return {visible, hidden};
}

std::pair<std::string, int> Extend_C::QuickFill(std::string_view data, std::string_view contrast) {
    std::string visible;
    int position = 0;
    int lastMatch = 0;
    while (!data.empty()) {
        position += TakeStep(data, visible);
        // Groups right behind the match count towards it. For "a=xyzb" and the contrast "a", the
        // position is 1 after the "a", 5 after the group and 6 after the "b", so the result is 5.
        // It stays 0 without a match.
        if (visible == contrast) lastMatch = position;
    }
    return {visible, lastMatch};
}

Event<const std::string&>& Extend_A::Event_Dialogue() {
    return RunState<DialogueEvent>().event;
}

std::string Extend_A::ToTime(float seconds) {
    // Rounding to milliseconds first absorbs the float error: 0.29f is slightly less than 0.29 and
    // would be cut to 28 hundredths, but becomes 290 and then 29.
    const long long hundredths = std::llround(seconds * 1000.0) / 10;
    return fmt::format("{:02}:{:02}.{:02}", hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
}

}  // namespace thornveil
