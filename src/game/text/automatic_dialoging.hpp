#pragma once

#include <map>
#include <optional>

#include "game/text/box_dialog.hpp"

namespace thornveil {

/// Plays a script in speech bubbles, on a host component. It starts as it is made and runs for as long as it is kept;
/// `Dispose` it to take down a bubble that is still showing. A line that cannot be read is logged and skipped.
class AutomaticDialoging : public Tracked {
public:
    using Lines = std::vector<Text_str>;
    using End = std::function<void(AutomaticDialoging&)>;
    struct Speech {
        Ref<Object> speaker;
        Text_str body;
        Ref<Box_Dialog> box;
    };

    bool automaticNext = true;            ///< Otherwise each line waits for `Action`, though not for ever.
    bool Loop = false;                    ///< The lines repeat, and the end is never reported.
    bool Wait = true;                     ///< Otherwise the lines follow at once and their bubbles fade by themselves.
    std::function<void()> Action;         ///< Set while a line waits for the player; calling it goes on.
    std::map<std::string, Vec3> _offset;  ///< A bubble's `deviation`, by speaker.

    /// Lines of the form Speaker:Body, after `delay` game seconds.
    AutomaticDialoging(Component* host, Lines lines, float delay, End end);
    /// Bare lines that `speakers` take in turn, about `interval` seconds apart.
    AutomaticDialoging(Component* host, Lines lines, float delay, End end, float interval,
                       std::vector<Ref<Object>> speakers);
    /// A body that begins with an instruction and `c` keeps its bubble open, for the next line to rewrite.
    AutomaticDialoging(Component* host, Lines lines, float delay, char c, End end);

    // The three setters reach the bubble that is showing too.
    bool FixedTime() const { return fixed_; }
    void FixedTime(bool real);
    float FillSpeed() const { return speed_; }
    void FillSpeed(float speed);
    thornveil::Color Color() const { return color_; }
    void Color(thornveil::Color color);

    Routine GetWaitTime(float value);
    std::optional<Speech> ParseObjcet(const std::string& line);
    Box_Dialog& GetBox() const;
    void Dispose();

private:
    void Begin(Component* host, float delay, End end, Routine (AutomaticDialoging::*lineLoop)());
    Routine Play(float delay, End end, Routine (AutomaticDialoging::*lineLoop)());
    Routine PlaySpeakerLines();
    Routine PlayInTurn();
    Routine PlayInstructions();
    void Open(const Speech& speech);
    Routine Say(Speech speech);
    Routine Rewrite(Text_str text, std::string name);
    Routine WaitForPlayer();
    void LetGo(float delay);
    Object* FindSpeaker(const std::string& name);

    Lines lines_;
    float interval_ = 0;
    std::vector<Ref<Object>> speakers_;
    std::size_t turn_ = 0;
    char separator_ = 0;
    bool instruction = false;

    bool fixed_ = false;
    float speed_ = Text_str::speed;
    thornveil::Color color_ = kWhite;
    Ref<Box_Dialog> _box_Dialog;
    float readingTime_ = 0;  ///< The last that any bubble reported.
    std::map<std::string, Ref<Object>> _targets;
    RoutineHandle routine_;
    bool disposedValue = false;
};

}  // namespace thornveil
