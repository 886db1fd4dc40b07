/*
 * Builds the console on a canvas of its own: a log that scrolls, and two input lines. The first
 * line passes its field to the Console component, the second passes its text to the HUD. Both are
 * made by CommandLine, which clears the field after each submission.
 */
#include "content/ui/debug_console.hpp"

#include "content/ui/kit.hpp"

namespace thornveil {

namespace {

using namespace kit;

constexpr int kOverTheHud = 5;
constexpr float kWidth = 1180;  // of what the panel holds
constexpr float kDebugFieldWidth = 340;

/// A field that empties itself once its line has been dealt with.
InputField& CommandLine(Object& panel, std::string name, std::string hint, const Place& place,
                        std::function<void(const InputField&)> submit) {
    InputField& field = Field(panel, std::move(name), std::move(hint), place);
    // The handler reads from the field itself, so the field is emptied only after it has run.
    field.onSubmit.Subscribe(field, [&field, submit = std::move(submit)](const std::string&) {
        submit(field);
        field.SetValue("");
    });
    return field;
}

}  // namespace

Console& BuildDebugConsole(Main_Canvas& hud) {
    Object& canvas = NewScreenCanvas("Console canvas", kOverTheHud).Owner();
    // The component sits on the canvas and not on the veil, so it is not switched off along with
    // the log.
    auto& console = canvas.Add<Console>();
    console.log = RefTo(Veil(canvas, "Console panel"));
    Object& panel = Panel(*console.log, "Console", At(kCentre, {0, 0}, {kWidth + 180, 1000}));
    Heading(panel, "Console");
    RoundButton(panel, "Close console", "close", At(kTopRight, {-70, -24}, Vec2(kTouchSize)), [&console] {
        Hud::PlayUiTight();
        console.SetLog(false);
    });

    ScrollView& view = Scroller(panel, "Log", At(kTop, {0, -166}, {kWidth, 620}));
    view.followsEnd = true;
    console.rect = view.content;
    console.text = RefTo(Paragraph(view.content->Owner(), "", Fill(), 28, kMist));

    console.inputField =
        RefTo(CommandLine(panel, "Command", "Access code or command",
                          At(kBottomLeft, {90, 76}, {kWidth - kDebugFieldWidth - 16, kTouchSize}),
                          [&console](const InputField& field) { console.Execute_instruction(field); }));
    CommandLine(panel, "Debug field", "Debug switch", At(kBottomRight, {-90, 76}, {kDebugFieldWidth, kTouchSize}),
                [&hud](const InputField& field) { hud.Console(*field.label); });
    // The console starts closed. This comes after `log` and the fields are set, since it works on
    // what they refer to.
    console.SetLog(false);
    return console;
}

}  // namespace thornveil
