/*
 * Performs a score into three running mixes: left, right, and a third that feeds the echo.
 * Performance first reads each player's instrument, then PlaySection lays the lines of a section
 * side by side, and PlayNote renders each note and adds it to all three mixes. beatsPlayed_
 * carries the time from section to section, so they must be played in order. Finish comes last: it
 * adds the echo, folds the tail over the beginning and moves the result out.
 */
#include "score.hpp"

#include <map>
#include <variant>

#include "instruments.hpp"
#include "recipe.hpp"
#include "room.hpp"

namespace thornveil::bake {
namespace {

// No player is a machine.
constexpr float kLateness = 0.005f;  // Seconds, on average.
constexpr float kUnevenness = 0.1f;  // Of a note's strength.
constexpr int kDrumTakes = 3;

/// A few takes of one recipe, so that a roll does not sound like a machine.
struct Drum {
    std::vector<Signal> takes;

    Signal Play(const Note& note, float /*seconds*/, Noise& noise) const {
        // The size of the draw, times 3, is cut to 0, 1 or 2, or to 3 where the draw is exactly 1
        // or -1; the remainder below turns that 3 into 0.
        const auto take = static_cast<std::size_t>(std::abs(noise.Next()) * kDrumTakes);
        Signal stroke = takes[take % takes.size()];
        Amplify(stroke, note.strength);
        return stroke;
    }
};

using Instrument = std::variant<String, Flute, Drum>;

struct Player {
    Instrument instrument;
    float left, right, room;  ///< What it sends to each.
};

Instrument ReadInstrument(const Json& entry, const Json& materials, Noise& noise) {
    const auto kind = entry["kind"].As<std::string>();
    if (kind == "string") {
        return String{Positive(entry["ring"]), Positive(entry["pluckedAt"]), Positive(entry["mellow"]),
                      Positive(entry["dull"]), Positive(entry["sustain"])};
    }
    if (kind == "flute") {
        return Flute{entry["harmonics"].AsList<float>(), Positive(entry["breath"]), Positive(entry["attack"])};
    }
    if (kind != "drum") entry["kind"].Fail("is no kind of instrument");
    Drum drum{std::vector<Signal>(kDrumTakes)};
    // Each take draws on from the same noise, which is what sets the three apart; the pitch is 1
    // for all.
    for (Signal& take : drum.takes) take = RenderRecipe(entry, materials, 1, noise);
    return drum;
}

Player ReadPlayer(const Json& seat, const Json& workshop, Noise& noise) {
    const auto instrument = workshop["instruments"].Find(seat["instrument"].As<std::string>());
    if (!instrument) seat["instrument"].Fail("is not in the workshop");
    const float gain = FromDecibels(seat["db"].As<float>());
    // Maps a pan from -1 to 1 onto a quarter turn, so that the squares of left and right add up to
    // the same wherever the player sits: at 0 both sides get 0.707 of the gain.
    const float angle = (seat["pan"].As<float>() + 1) * kTau / 8;
    return {.instrument = ReadInstrument(*instrument, workshop["materials"], noise),
            .left = gain * std::cos(angle),
            .right = gain * std::sin(angle),
            .room = gain * seat["room"].As<float>()};
}

/// A line is one text, or a list of them for the eye's sake.
Line ReadLine(const Json& entry, const Player& player, int beatsPerBar) {
    std::string text;
    for (const Json& phrase : entry.IsArray() ? entry.Items() : std::vector{entry}) {
        text += (text.empty() ? "" : " | ") + phrase.As<std::string>();
    }
    try {
        return std::holds_alternative<Drum>(player.instrument) ? ReadStrokes(text, beatsPerBar)
                                                               : ReadMelody(text, beatsPerBar);
    } catch (const std::invalid_argument& error) {
        entry.Fail(error.what());
    }
}

/// Cuts a signal to `length`, and lays what came after over its beginning.
void CloseLoop(Signal& signal, std::size_t length) {
    // The remainder lets a tail longer than the loop wrap round more than once: with a length of
    // 4, sample 9 is added to sample 1.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

class Performance {
public:
    Performance(const Json& score, const Json& workshop, Noise& noise)
        : noise_(noise),
          beatSeconds_(60 / Positive(score["tempo"])),
          beatsPerBar_(static_cast<int>(Positive(score["beatsPerBar"]))) {
        for (const auto& [name, seat] : score["players"].Members()) players_[name] = ReadPlayer(seat, workshop, noise);
    }

    void PlaySection(const Json& section) {
        const float beats = Positive(section["bars"]) * static_cast<float>(beatsPerBar_);
        for (const auto& [name, entry] : section["lines"].Members()) {
            // Asked first, because operator[] would add an empty player under an unknown name.
            if (!players_.contains(name)) entry.Fail("is none of the players");
            const Player& player = players_[name];
            const Line line = ReadLine(entry, player, beatsPerBar_);
            // A section of 16 beats takes a line of 8 twice. A line of 6 comes to 3 rounds, which
            // make 18 beats, and fails.
            const long rounds = std::lround(beats / line.beats);
            if (std::abs(static_cast<float>(rounds) * line.beats - beats) > 0.01f)
                entry.Fail("does not fill its section");
            for (long round = 0; round < rounds; ++round) {
                for (const Note& note : line.notes) PlayNote(player, note, static_cast<float>(round) * line.beats);
            }
        }
        // Counted once the lines are done, since they all start from the same beat.
        beatsPlayed_ += beats;
    }

    Stereo Finish(float roomRing) && {
        const Stereo echo = Reverberate(room_, roomRing);
        Mix(mix_.left, echo.left, 0, 1);
        Mix(mix_.right, echo.right, 0, 1);
        for (Signal* side : {&mix_.left, &mix_.right}) {
            // Filtered before the fold, as the filter starts from rest and would otherwise leave a
            // step at the seam.
            RemoveRumble(*side);
            CloseLoop(*side, Samples(beatsPlayed_ * beatSeconds_));
        }
        return std::move(mix_);
    }

private:
    void PlayNote(const Player& player, Note note, float lineStart) {
        note.strength *= noise_.Scatter(kUnevenness);
        // Scatter(1) runs from 0 to 2, so a note comes 0 to 10 ms late and never early.
        const float time = (beatsPlayed_ + lineStart + note.start) * beatSeconds_ + kLateness * noise_.Scatter(1);
        const auto play = [&](const auto& instrument) {
            return instrument.Play(note, note.beats * beatSeconds_, noise_);
        };
        const Signal sound = std::visit(play, player.instrument);
        Mix(mix_.left, sound, Samples(time), player.left);
        Mix(mix_.right, sound, Samples(time), player.right);
        Mix(room_, sound, Samples(time), player.room);
    }

    Noise& noise_;
    float beatSeconds_;
    int beatsPerBar_;
    std::map<std::string, Player> players_;
    float beatsPlayed_ = 0;
    Stereo mix_;
    Signal room_;
};

}  // namespace

Stereo RenderScore(const Json& score, const Json& workshop, Noise& noise) {
    Performance performance(score, workshop, noise);
    if (score["sections"].Items().empty()) score["sections"].Fail("is empty");
    for (const Json& section : score["sections"].Items()) performance.PlaySection(section);

    Stereo piece = std::move(performance).Finish(Positive(score["room"]));
    // The louder side sets one gain for both, which keeps the balance: peaks of 2 and 1.6 with a
    // target of 0.5 become 0.5 and 0.4.
    const float gain = FromDecibels(score["peak"].As<float>()) / std::max(Peak(piece.left), Peak(piece.right));
    Amplify(piece.left, gain);
    Amplify(piece.right, gain);
    return piece;
}

}  // namespace thornveil::bake
