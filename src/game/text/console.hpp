#pragma once

#include <cstdint>

#include "engine/ui/input_field.hpp"
#include "game/text/command_registry.hpp"

namespace thornveil {

/// Shows the log in colour and, once the access code has been typed, runs one command a line.
class Console : public Component {
public:
    static constexpr std::string_view kBonusKey = "ConsoleBonus";  ///< Stored once the bonus code has been used.

    Ref<Object> log;  ///< The whole panel.
    Ref<Text> text;
    Ref<UiRect> rect;  ///< Holds `text`, and is as high as it.
    bool Unseal = false;
    Ref<InputField> inputField;
    std::uint8_t red = 10;      ///< Each error takes one, and at 0 the view takes nothing more.
    CommandValue storedObjcet;  ///< What commands run on.

    /// Unlocked, for the rest of the run.
    static bool& 开启();
    /// Chaining: each command's result replaces the stored object.
    static bool& 叠加();

    void HandleLog(const std::string& message, const std::string& stackTrace, LogLevel type);
    void Execute_instruction(const InputField& field);
    void SetLog(bool a);

    void Awake() override;

private:
    void RunUnlocked(const std::string& line);
    static void RunLocked(const std::string& line);
    void FitToText();

    bool fitted_ = true;  ///< Whether `rect` is as high as `text`.
};

}  // namespace thornveil
