/*
 * Types markup into a widget one UTF-16 unit at a time, at the pace its owner gives. The pace is
 * read again for each unit, so a change takes effect in the middle of a line, and the commands of
 * a piece run in turn once its text is out.
 */
#include "game/text/typewriter.hpp"

#include "game/text/extension_program.hpp"
#include "game/text/utf16.hpp"

namespace thornveil {

Routine RunTextCommand(std::pair<std::string, std::string> command, Ref<IFixedTime> owner) {
    const CommandValue result = ExtensionProgram{owner}.ExecuteMethod({}, command.first, command.second);
    if (const auto* wait = result.As<Wait>()) co_await Wait(*wait);
    if (const auto* routine = result.As<std::shared_ptr<Routine>>()) co_await std::move(**routine);
}

Routine Extend_A::AutoFillText(std::vector<MethodAndTextData> pieces, Ref<Text> widget, Ref<ITypingPace> owner) {
    const auto isHeld = [owner] { return owner && owner->fillSpeed() <= 0; };
    for (const MethodAndTextData& piece : pieces) {
        const std::u16string units = ToUtf16(piece.text);
        for (std::size_t i = 0; i < units.size(); ++i) {
            co_await FramesWhile(isHeld);
            // The first half of a pair takes its time unseen, and appears with the second.
            widget->text += ToUtf8(IsLowSurrogate(units[i]) ? units.substr(i - 1, 2) : units.substr(i, 1));
            // Divides only after the hold above has ended, when the speed is over 0: at 20 units a
            // second each wait is 0.05 s.
            co_await SecondsOn(owner->fixedTime(), 1 / owner->fillSpeed());
        }
        for (const auto& command : piece.methods) co_await RunTextCommand(command, owner);
    }
    // The last command may have stopped the pace, and a caller's end callback must not run until
    // typing may go on.
    co_await FramesWhile(isHeld);
}

}  // namespace thornveil
