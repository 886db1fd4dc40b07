#pragma once

#include "game/text/typewriter.hpp"

namespace thornveil {

/// A speech bubble on the world's canvas. It follows its speaker, grows with its text, and goes when he does.
class Box_Dialog : public Component, public IAutoFillText<Box_Dialog> {
public:
    static constexpr std::string_view kTemplate = "UI/Box_Dialog";

    float delayTiem = 0;  ///< The reading time in seconds, set when the typing ends.
    Vec3 deviation{0, 0.4f, -1.5f};
    Vec3 offset{0};  ///< Centres the finished text over the speaker.
    Ref<Text> _text;
    bool updateOffset = false;  ///< The offset follows the growing size instead.

    static Box_Dialog& getBox();
    static Box_Dialog& GetBox(Color color, bool fixedTime);
    /// The present scene's "SceneCanvas".
    static UiRect& Parent();

    Box_Dialog& value() override { return *this; }
    bool fixedTime() const override { return fixedTime_; }
    void fixedTime(bool real) { fixedTime_ = real; }
    float fillSpeed() const override { return fillSpeed_; }
    void fillSpeed(float speed) { fillSpeed_ = speed; }

    /// Readies it without typing anything.
    void Initialize(Text_str line, Ref<Object> target);
    /// Follows and types; `callback` is called once `delayTiem` is known.
    Box_Dialog& Initialize(Text_str line, Ref<Object> target, std::function<void(Box_Dialog&)> callback);
    /// Waits `P` game seconds, fades over `S`, and goes.
    void DelayDispose(float P, float S) { StartRoutine(FadeAway(P, S)); }
    /// "替换" (replace), the only instruction, scrambles the text and writes the line over it.
    Routine Instruction(Text_str line, std::string ins);
    void Dispose();

private:
    void Measure(const std::vector<MethodAndTextData>& pieces);
    float TextWidth() const;
    Routine Follow();
    Routine FadeAway(float delay, float seconds);
    Routine Scramble();

    bool fixedTime_ = false;
    float fillSpeed_ = 0;
    Text_str _data;
    Ref<Object> _target;
    Ref<UiRect> main;
    bool disposedValue = false;
};

}  // namespace thornveil
