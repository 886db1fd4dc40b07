/*
 * Runs a script of lines as one routine on the host: `Play` waits out the delay, then runs the
 * line loop that the constructor chose. Each loop opens a bubble, which reports its reading time
 * through a callback, and that time sets how long the line stays. `_box_Dialog` is the bubble now
 * showing; the setters, the waits and `Dispose` all act on it.
 */
#include "game/text/automatic_dialoging.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/engine.hpp"
#include "game/text/parsing.hpp"

namespace thornveil {

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kPatience = 1.5f;  // reading times
constexpr float kLeastPatienceSeconds = 2;
constexpr float kMostPatienceSeconds = 10;

}  // namespace

AutomaticDialoging::AutomaticDialoging(Component* host, Lines lines, float delay, End end) : lines_(std::move(lines)) {
    Begin(host, delay, std::move(end), &AutomaticDialoging::PlaySpeakerLines);
}

AutomaticDialoging::AutomaticDialoging(Component* host, Lines lines, float delay, End end, float interval,
                                       std::vector<Ref<Object>> speakers)
    : lines_(std::move(lines)), interval_(interval), speakers_(std::move(speakers)) {
    Begin(host, delay, std::move(end), &AutomaticDialoging::PlayInTurn);
}

// `instruction` is set before `Begin`, because the routine and `LetGo` depend on it.
AutomaticDialoging::AutomaticDialoging(Component* host, Lines lines, float delay, char c, End end)
    : lines_(std::move(lines)), separator_(c), instruction(true) {
    Begin(host, delay, std::move(end), &AutomaticDialoging::PlayInstructions);
}

void AutomaticDialoging::FixedTime(bool real) {
    fixed_ = real;
    if (_box_Dialog) _box_Dialog->fixedTime(real);
}

void AutomaticDialoging::FillSpeed(float speed) {
    speed_ = speed;
    if (_box_Dialog) _box_Dialog->fillSpeed(speed);
}

void AutomaticDialoging::Color(thornveil::Color color) {
    color_ = color;
    if (_box_Dialog) _box_Dialog->_text->color = color;
}

void AutomaticDialoging::Begin(Component* host, float delay, End end, Routine (AutomaticDialoging::*lineLoop)()) {
    // Without a host nothing starts, and the end is not reported.
    if (host) host->StartRoutine(routine_, Play(delay, std::move(end), lineLoop));
}

Routine AutomaticDialoging::Play(float delay, End end, Routine (AutomaticDialoging::*lineLoop)()) {
    co_await GetWaitTime(delay);
    if (!instruction) co_await NextFrame();
    do {
        co_await (this->*lineLoop)();
    } while (Loop);
    if (end) end(*this);
}

Routine AutomaticDialoging::PlaySpeakerLines() {
    for (const Text_str& line : lines_) {
        if (const auto speech = ParseObjcet(line.text)) co_await Say(*speech);
    }
}

Routine AutomaticDialoging::PlayInTurn() {
    for (const Text_str& line : lines_) {
        // `turn_` carries on between passes: with two speakers and three lines, a repeat begins
        // with the second speaker.
        const Speech speech{speakers_.empty() ? nullptr : speakers_[turn_++ % speakers_.size()], line, RefTo(GetBox())};
        if (Wait) {
            co_await Say(speech);
        } else {
            Open(speech);
            LetGo(readingTime_);
        }
        // The spread keeps the rhythm uneven: an interval of 5 gives pauses of 4 to 6 seconds.
        co_await SecondsOn(fixed_, interval_ * Rng().Range(0.8f, 1.2f));
    }
}

// With `|` as the separator, "wave|Hello" shows "Hello", remembers "wave" and leaves the bubble
// open. A following "Bye" is then written into that same bubble with "wave" as its instruction,
// and the bubble is closed after it.
Routine AutomaticDialoging::PlayInstructions() {
    co_await NextFrame();
    std::string remembered;
    for (const Text_str& line : lines_) {
        auto speech = ParseObjcet(line.text);
        if (!speech) continue;
        const std::vector<std::string> parts = Split(speech->body.text, {&separator_, 1});
        const bool staysOpen = parts.size() == 2;
        if (staysOpen) {
            remembered = parts[0];
            speech->body.text = parts[1];
        }

        if (_box_Dialog) {
            // `ParseObjcet` has already taken a new bubble for this line, which is not needed
            // while the old one is open.
            speech->box->Dispose();
            co_await Rewrite(speech->body, remembered);
        } else {
            co_await Say(*speech);
        }
        // `LetGo` does nothing in this mode, so the bubble is taken down here.
        if (!staysOpen && _box_Dialog) std::exchange(_box_Dialog, nullptr)->Dispose();
    }
}

void AutomaticDialoging::Open(const Speech& speech) {
    _box_Dialog = speech.box;
    // The bubble may report after this object has gone, hence the handle.
    speech.box->Initialize(speech.body, speech.speaker, [self = RefTo(*this)](const Box_Dialog& box) {
        if (self) self->readingTime_ = box.delayTiem;
    });
}

Routine AutomaticDialoging::Say(Speech speech) {
    Open(speech);
    // A bubble whose speaker has gone never reports.
    co_await FramesWhile([box = speech.box] { return box && box->delayTiem == 0; });
    if (speech.box) co_await GetWaitTime(readingTime_);
}

Routine AutomaticDialoging::Rewrite(Text_str text, std::string name) {
    const RoutineHandle rewriting = _box_Dialog->StartRoutine(_box_Dialog->Instruction(text, name));
    co_await FramesWhile([rewriting] { return rewriting.IsRunning(); });
    co_await GetWaitTime(readingTime_);
}

// With `Wait` off it returns at once and leaves the bubble to fade after `value` seconds.
// Otherwise it first waits, for the time or for the player, and then starts the fade.
Routine AutomaticDialoging::GetWaitTime(float value) {
    if (!Wait) {
        LetGo(value);
        co_return;
    }
    if (automaticNext) {
        co_await SecondsOn(fixed_, value);
    } else {
        co_await WaitForPlayer();
    }
    LetGo(0);
}

Routine AutomaticDialoging::WaitForPlayer() {
    // Shared, so that a copy of `Action` called after this wait has ended still writes to a live
    // flag.
    const auto answered = std::make_shared<bool>(false);
    Action = [answered] { *answered = true; };
    const float readingTime = _box_Dialog ? _box_Dialog->delayTiem : 0;
    // A reading time of 4 allows 6 seconds; 1 is raised from 1.5 to 2, and 8 is cut from 12 to 10.
    float left = std::clamp(kPatience * readingTime, kLeastPatienceSeconds, kMostPatienceSeconds);
    for (; left > 0 && !*answered; left -= Time().DeltaTime()) co_await NextFrame();
    Action = nullptr;
}

void AutomaticDialoging::LetGo(float delay) {
    // The member is emptied as the fade is ordered, so later setters and `Dispose` leave a fading
    // bubble alone.
    if (!instruction && _box_Dialog) std::exchange(_box_Dialog, nullptr)->DelayDispose(delay, kFadeSeconds);
}

std::optional<AutomaticDialoging::Speech> AutomaticDialoging::ParseObjcet(const std::string& line) {
    const std::vector<std::string> parts = Split(line, ":");
    if (parts.size() < 2) {
        Log::Exception("对话数据格式错误: '{0}'", line);
        return std::nullopt;
    }
    Object* speaker = FindSpeaker(parts[0]);
    if (!speaker) {
        Log::Exception("未找到目标: '{}'", parts[0]);
        return std::nullopt;
    }
    // Taken only after both checks, so that a skipped line leaves no unused bubble behind.
    Box_Dialog& box = GetBox();
    if (const auto own = _offset.find(parts[0]); own != _offset.end()) box.deviation = own->second;
    return Speech{RefTo(speaker), {parts[1]}, RefTo(box)};
}

Object* AutomaticDialoging::FindSpeaker(const std::string& name) {
    // One that has gone since is looked for again: a copy of his template may have taken his place.
    if (const auto known = _targets.find(name); known != _targets.end() && known->second) return known->second.Get();
    Object* speaker = FindObject(name);
    if (!speaker) speaker = FindObject(name + "(Clone)");
    if (!speaker) return nullptr;

    const auto* animator = speaker->GetInChildren<Animator>();
    Object* head = animator ? animator->Bone("Head") : nullptr;
    // Only a speaker that was found is remembered, so a missing one is searched for again at his
    // next line.
    return (_targets[name] = RefTo(head ? head : speaker)).Get();
}

// Gives a new bubble the current colour, clock and speed, so that the setters also hold for later
// lines.
Box_Dialog& AutomaticDialoging::GetBox() const {
    Box_Dialog& box = Box_Dialog::GetBox(color_, fixed_);
    box.fillSpeed(speed_);
    return box;
}

void AutomaticDialoging::Dispose() {
    // A second call does nothing.
    if (std::exchange(disposedValue, true)) return;
    // Stopped before the bubble is taken down, so that no further line can open another. A run
    // stopped here does not report its end.
    routine_.Stop();
    Action = nullptr;
    if (_box_Dialog) std::exchange(_box_Dialog, nullptr)->Dispose();
    _targets.clear();
}

}  // namespace thornveil
