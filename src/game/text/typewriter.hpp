#pragma once

#include "engine/ui/text.hpp"
#include "game/data/script_text.hpp"
#include "game/text/method_and_text_data.hpp"
#include "game/text/text_roles.hpp"

namespace thornveil {

/// A wait in real time or in game time.
inline Wait SecondsOn(bool fixedTime, float seconds) {
    return fixedTime ? RealSeconds(seconds) : Seconds(seconds);
}

/// Runs one command of the markup and waits on its result. It takes at least a frame, and a failure ends only it.
Routine RunTextCommand(std::pair<std::string, std::string> command, Ref<IFixedTime> owner);

namespace Extend_A {

/// Types the pieces after what the widget already holds, running each one's commands after its text.
Routine AutoFillText(std::vector<MethodAndTextData> pieces, Ref<Text> widget, Ref<ITypingPace> owner);

/// Empties the widget first, and hands the owner to `callback` at the end.
template <class T>
Routine AutoFillText(std::vector<MethodAndTextData> pieces, Ref<IAutoFillText<T>> owner, Ref<Text> widget,
                     std::function<void(T&)> callback) {
    widget->text.clear();
    co_await AutoFillText(std::move(pieces), widget, owner);
    if (callback) callback(owner->value());
}

/// Types lines of markup after what the widget already holds.
template <class T>
Routine AutoFillText(std::vector<Text_str> lines, Ref<IAutoFillText<T>> owner, Ref<Text> widget,
                     std::function<void(T&)> callback, bool LineBreak) {
    for (const Text_str& line : lines) {
        co_await AutoFillText(MethodAndTextData::StringExtract(line.text), widget, owner);
        if (LineBreak) widget->text += '\n';
    }
    if (callback) callback(owner->value());
}

}  // namespace Extend_A

}  // namespace thornveil
