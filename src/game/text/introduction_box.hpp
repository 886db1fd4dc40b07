#pragma once

#include "engine/scene/engine.hpp"
#include "game/text/typewriter.hpp"

namespace thornveil {

/// The panel at the top of the screen that tells the story, under a caption of place and date. It starts hidden.
class IntroductionBox : public Component, public IAutoFillText<IntroductionBox> {
public:
    using Callback = std::function<void(IntroductionBox&)>;

    Ref<UiRect> rect;
    bool updateTime = false;  ///< The days run by in the caption.
    Ref<Text> _text_TimeAndPlace;
    Ref<Text> _text_Narration;
    Vec2 size_Filling{0};  ///< While it narrates; the text's height is added.
    Vec2 size_Normal{0};
    RoutineHandle _thread;  ///< Whatever is moving the panel.

    static Ref<IntroductionBox>& _main() { return RunState<Ref<IntroductionBox>>(); }

    IntroductionBox& value() override { return *this; }
    float fillSpeed() const override { return Text_str::speed; }
    bool fixedTime() const override { return false; }

    /// Switches it on and into view, or off and just above the screen.
    void Active(bool v);
    /// Grows, types the lines, calls back, erases them and shrinks. An earlier narration's typing is not stopped.
    void StartFillText(std::vector<Text_str> lines, Callback callback);
    /// Shows a text at once, for `time` game seconds.
    void DisplayText(std::string value, float time);
    /// Cuts short whatever it is telling, and hides it as it was at first.
    void Dismiss();

    void Awake() override;
    void Update() override;

private:
    Routine Narrate(std::vector<Text_str> lines, Callback callback);
    Routine Erase();
    Routine Resize(Vec2 size, float speed);
    Routine WithdrawAfter(float time);
    float HeightForText() const { return _text_Narration->PreferredHeight() + size_Filling.y; }
    void FollowText();

    float x = 0;  ///< Seconds into the present day.
};

}  // namespace thornveil
