/*
 * Feeds a text to the debug console, then runs it as dialogue and returns a phrase for the last
 * problem noticed. The constructor builds the scene and speeds up the clock once. Try can then be
 * called for one text after another, as TypeIntoConsole resets the console first and Try disposes
 * of its dialogues at the end.
 */
#include "playtest/text_trial.hpp"

#include "content/ui/debug_console.hpp"
#include "content/ui/hud.hpp"
#include "content/ui/story.hpp"
#include "game/text/automatic_dialoging.hpp"
#include "game/text/parsing.hpp"
#include "game/text/utf16.hpp"

namespace thornveil::playtest {

namespace {

constexpr float kFrameSeconds = 0.1f;
constexpr float kTimeScale = 100;
constexpr std::size_t kFramesPerByte = 20;  // An empty line, at one byte, costs the most.

bool ShowsOnlyWholeCharacters(const Object& canvas) {
    // A character cut in half doesn't survive the trip through UTF-16 and back, so its text
    // returns changed.
    return std::ranges::all_of(canvas.GetAllInChildren<Text>(),
                               [](const Text* shown) { return ToUtf8(ToUtf16(shown->text)) == shown->text; });
}

}  // namespace

TextTrial::TextTrial() {
    AddStoryTemplates();
    engine_.Objects().Build([this] { console_ = RefTo(BuildDebugConsole(BuildHud())); });
    NewObject("A");
    NewObject("B(Clone)");
    Time().timeScale = kTimeScale;
    // A frame of 0.1 s covers 10 s of scaled time, and the fixed step is set to the same 10 s to
    // keep the two level.
    Time().fixedDeltaTime = kFrameSeconds * kTimeScale;
}

void TextTrial::TypeIntoConsole(const std::string& text) {
    Console::开启() = true;
    Console::叠加() = false;
    console_->storedObjcet = {};
    console_->text->text.clear();
    console_->red = 3;
    for (const std::string& line : Split(text, "\n")) {
        console_->inputField->SetValue(line);
        console_->Execute_instruction(*console_->inputField);
    }
}

std::string TextTrial::Try(const std::string& text) {
    TypeIntoConsole(text);

    const std::vector<Text_str> lines = Extend_C::TextAssetToText_str(TextAsset{text});
    int ended = 0;
    const auto count = [&ended](AutomaticDialoging& /*dialogue*/) { ++ended; };
    std::array dialogues{AutomaticDialoging(console_.Get(), lines, 0, count),
                         AutomaticDialoging(console_.Get(), lines, 0, count, 0, {RefTo(FindObject("A"))}),
                         AutomaticDialoging(console_.Get(), lines, 0, '#', count)};
    const auto allEnded = [&] { return ended == std::ssize(dialogues); };

    std::string problem;
    const Object& canvas = Box_Dialog::Parent().Owner();
    // The budget grows with the text: 20 frames for an empty one, 200 for nine bytes.
    for (std::size_t frames = (text.size() + 1) * kFramesPerByte; frames > 0 && !allEnded(); --frames) {
        engine_.Frame(kFrameSeconds);
        if (!ShowsOnlyWholeCharacters(canvas)) problem = "a bubble showed broken text";
    }
    // A script may ask for as long a sleep as it likes.
    if (!allEnded() && text.find("Sleep(") == std::string::npos) problem = "a dialogue never ended";

    for (AutomaticDialoging& dialogue : dialogues) dialogue.Dispose();
    // Disposal comes first, even for dialogues that haven't ended, and these frames give the
    // engine time to remove the bubbles before the search.
    for (int frames = 0; frames < 3; ++frames) engine_.Frame(kFrameSeconds);
    if (FindObject("Box_Dialog(Clone)")) problem = "a bubble was left behind";
    return problem;
}

}  // namespace thornveil::playtest
