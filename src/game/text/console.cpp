/*
 * Shows log entries as coloured lines and interprets what is typed into the input field. Entries
 * arrive through the log stream subscribed to in Awake; typed lines go to RunLocked until the
 * access code matches, and to RunUnlocked afterwards. Both switches live in the run's state, while
 * the object that commands run on belongs to this console. RunUnlocked reports through the log as
 * well, so its output comes back through HandleLog.
 */
#include "game/text/console.hpp"

#include "engine/storage/key_values.hpp"
#include "game/data/global_variables.hpp"
#include "game/hero/main.hpp"
#include "game/text/extension_program.hpp"
#include "game/text/parsing.hpp"
#include "game/text/utf16.hpp"

namespace thornveil {

namespace {

constexpr std::size_t kLongestView = 3000;
constexpr int kBonusExperience = 1000;
constexpr int kBonusTaken = 521;

constexpr std::string_view kClearView = "清屏";
constexpr std::string_view kDropStored = "清空";
constexpr std::string_view kStartChaining = "开启叠加";
constexpr std::string_view kStopChaining = "结束叠加";

struct Switches {
    bool unlocked = false;
    bool chaining = false;
};

std::string_view ColorOf(LogLevel type) {
    switch (type) {
        case LogLevel::Info: return "green";
        case LogLevel::Warning: return "yellow";
        case LogLevel::Error: return "red";
        case LogLevel::Exception: return "magenta";
    }
    return "white";
}

/// A code that is left empty in the settings is switched off.
bool IsCode(const std::string& line, const std::string& setting) {
    return !line.empty() && line == GlobalVariables::GetVariables().oterData[setting];
}

}  // namespace

bool& Console::开启() {
    return RunState<Switches>().unlocked;
}

bool& Console::叠加() {
    return RunState<Switches>().chaining;
}

void Console::Awake() {
    Log::Stream().Subscribe(*this,
                            [this](const LogEntry& entry) { HandleLog(entry.message, entry.trace, entry.level); });
}

void Console::HandleLog(const std::string& message, const std::string& stackTrace, LogLevel type) {
    const bool isError = type >= LogLevel::Error;
    // Starting from 10, the tenth error brings the count to 0 and is itself no longer shown; from
    // then on other entries are dropped too.
    if (isError && red > 0) --red;
    // While a scene is being taken down, the view may go first.
    if (red == 0 || !text || !rect) return;

    std::string& view = text->text;
    if (isError) view += stackTrace + ": ";
    // Gives up the oldest line, once per entry, so a long message can leave the view above the
    // limit.
    if (Utf16Length(view) > kLongestView) view = Without(view, view.substr(0, view.find('\n')) + '\n');
    view += fmt::format(" <color={}>{}</color>\n", ColorOf(type), message);
    FitToText();
}

void Console::FitToText() {
    // Laying out the whole view takes a while, so a hidden one waits until it is shown.
    fitted_ = !log || log->IsActive();
    if (fitted_) rect->sizeDelta = {0, text->PreferredHeight()};
}

void Console::Execute_instruction(const InputField& field) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the command may change the field.
    const std::string line = field.Value();
    // Clearing works while locked too. When unlocked, the line is still logged afterwards.
    if (line == kClearView) {
        text->text.clear();
        FitToText();
    }
    开启() ? RunUnlocked(line) : RunLocked(line);
}

void Console::RunUnlocked(const std::string& line) {
    if (line == kDropStored) {
        storedObjcet = {};
    } else if (line == kStartChaining || line == kStopChaining) {
        叠加() = line == kStartChaining;
    } else if (line != kClearView) {
        Guarded([&] {
            CommandValue result = ExtensionProgram::extension().ExecuteMethod(storedObjcet, line);
            // Without chaining the first result stays: after Find(Hero) has stored an object,
            // later methods run on it and their results are dropped. With chaining, a command that
            // yields nothing empties the store.
            if (!storedObjcet || 叠加()) storedObjcet = std::move(result);
        });
    }
    Log::Info("控制台输入: {} >> {}", line, storedObjcet.text);
}

void Console::RunLocked(const std::string& line) {
    if (IsCode(line, "ConsoleAccessCode")) {
        开启() = true;
        Log::Info("开启控制台!");
    } else if (line == "level++") {
        if (Main::gameData().LevelIndex < GameData::kLastLevel) ++Main::gameData().LevelIndex;
    } else if (IsCode(line, "ConsoleBonusCode") && !KeyValues::Has(kBonusKey)) {
        Main::_main()->AddEXP(kBonusExperience, true, true);
        KeyValues::SetInt(kBonusKey, kBonusTaken);
    }
}

void Console::SetLog(bool a) {
    if (log) log->SetActive(a);
    // Catches up on the fitting that FitToText put off while the panel was hidden.
    if (a && !fitted_ && text && rect) FitToText();
}

}  // namespace thornveil
