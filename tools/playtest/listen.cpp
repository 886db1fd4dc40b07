/*
 * Records the game's sound while a bot fights the same opponent again and again, then writes the
 * mix as a WAV file with a log of its sounds beside it. RunListen checks its arguments before it
 * starts anything, ties a recorder to a session and plays until the recorder has enough or the
 * referee sees a stall. The helpers above it work on what the recorder has gathered once the
 * playing is over. The report joins their figures for each kind of sound with those of the whole
 * mix.
 */
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "playtest/commands.hpp"
#include "playtest/fights.hpp"
#include "playtest/mix_recorder.hpp"

namespace thornveil::playtest {

namespace {

void WriteWav(const std::string& file, const std::vector<std::int16_t>& stereo) {
    // Puts the lowest byte first, as the format wants, whatever the machine's own order: 300 in
    // two bytes becomes 2c 01.
    const auto number = [](std::string& bytes, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xff));
    };
    const auto dataBytes = static_cast<std::uint32_t>(2 * stereo.size());
    std::string header = "RIFF";
    // The size leaves out the first 8 of the header's 44 bytes. 1000 samples are 2000 bytes of
    // data, so 2036 is written.
    number(header, 36 + dataBytes, 4);
    header += "WAVEfmt ";
    // In order: the length of this chunk, 1 for plain PCM, two channels, frames per second, bytes
    // per second, bytes per frame and bits per sample. Two channels of two bytes make the 4 that
    // appears twice.
    for (const auto [value, size] :
         {std::pair{16, 4}, {1, 2}, {2, 2}, {kSampleRate, 4}, {4 * kSampleRate, 4}, {4, 2}, {16, 2}}) {
        number(header, static_cast<std::uint32_t>(value), size);
    }
    header += "data";
    number(header, dataBytes, 4);
    std::ofstream out(file, std::ios::binary);
    out << header;
    out.write(reinterpret_cast<const char*>(stereo.data()), static_cast<std::streamsize>(dataBytes));
    // Without the flush, a full disk might show only when the stream closes, where the error would
    // go unnoticed.
    if (!out.flush()) throw Fault("cannot write " + file);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    // An odd count takes the middle value, an even one the mean of the middle two: 1, 2, 4, 8 give
    // 3. The list must not be empty, which holds in Kinds because a kind comes into being together
    // with its first figures.
    const double median = values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
    return std::round(10 * median) / 10;
}

/// For each kind of sound: how often it started, its median figures, and how often a take followed itself.
Report Kinds(const std::vector<MixRecorder::Sound>& sounds) {
    struct Figures {
        std::vector<double> over, presence, loss;
        std::string lastTake;
        int repeats = 0;
    };
    std::map<std::string, Figures> kinds;
    for (const auto& sound : sounds) {
        if (sound.music) continue;
        Figures& figures = kinds[SoundKind(sound.take)];
        figures.over.push_back(sound.overMusicLu);
        figures.presence.push_back(sound.presenceOverMusicDb);
        figures.loss.push_back(sound.phoneLossDb);
        // The exchange stores this take and returns the one before it of the same kind. Takes A,
        // A, B, A give one repeat, and sounds of other kinds in between make no difference.
        figures.repeats += std::exchange(figures.lastTake, sound.take) == sound.take ? 1 : 0;
    }
    // Starts as an object, so that a recording without such sounds gives {} and not null.
    Report report = Report::object();
    for (const auto& [kind, figures] : kinds) {
        report[kind] = {{"count", figures.over.size()},
                        {"over_music_lu", Median(figures.over)},
                        {"over_music_1k_5k_db", Median(figures.presence)},
                        {"phone_loss_db", Median(figures.loss)},
                        {"take_repeats", figures.repeats}};
    }
    return report;
}

void WriteLog(const std::string& file, const std::vector<MixRecorder::Sound>& sounds) {
    std::ofstream out(file);
    for (const auto& sound : sounds) out << fmt::format("{:.3f}\t{}\n", sound.seconds, sound.take);
}

}  // namespace

Report RunListen(const Arguments& arguments) {
    const int opponent = arguments.Integer("--opponent");
    if (opponent < 0 || opponent > GameData::kLastLevel) throw UsageError("--opponent goes from 0 to 4");
    const double seconds = arguments.Number("--seconds");
    // Put as a negation so that NaN is refused as well, since it fails every comparison.
    if (!(seconds > 0)) throw UsageError("--seconds is more than 0");
    const auto volume = [&](const std::string& name) {
        const auto value = static_cast<float>(arguments.Number(name, 1));
        if (!(value >= 0 && value <= 1)) throw UsageError(name + " goes from 0 to 1");
        return value;
    };
    const auto seed = static_cast<std::uint64_t>(arguments.Integer("--seed", 1));
    const auto bot = Bot::Make(arguments.Text("--bot"), seed);
    const std::string out = arguments.Text("--out");

    const Subscription echo = Log::EchoToStderr();
    MixRecorder recorder;
    Session session(Listening(
        recorder,
        {.seed = seed, .unlocked = opponent, .musicVolume = volume("--music"), .soundVolume = volume("--sound")}));
    Referee referee(session);
    session.ReachChoiceScreen();
    session.ChooseOpponent(opponent);
    // From the press of the fight's start button: the cross-fade into the fight, the countdown and the fight.
    recorder.Begin(seconds);
    session.StartFight();
    // A stall ends the recording early, but what was gathered until then is still written and
    // measured.
    while (!recorder.IsDone() && referee.stalls == 0) {
        const ZavAI::ComBatAI_A* target = Session::Opponent();
        if (target && !target->isDeath && !Session::Hero().isDeath) {
            if (target->HasStarted()) bot->Play(*target);
            session.Frame();
            continue;
        }
        // One side is dead or there is no opponent, so the hands let go before the menus are used,
        // and the same fight starts again. Begin is not called anew, so the recording runs on
        // across fights.
        bot->hands.ReleaseAll();
        session.DismissResult();
        session.ChooseOpponent(opponent);
        session.StartFight();
    }

    WriteWav(out, recorder.Output());
    const std::string log = std::filesystem::path(out).replace_extension(".log").string();
    WriteLog(log, recorder.Sounds());
    const auto& samples = recorder.Output();
    // Both ends count alike: -32767 is clipped just as 32767 is, and so is -32768.
    const auto clipped = std::ranges::count_if(samples, [](std::int16_t s) { return s >= 32767 || s <= -32767; });
    const auto rounded = [](double value) { return std::round(100 * value) / 100; };
    return {{"seconds", rounded(recorder.Seconds())},
            {"integrated_lufs", rounded(recorder.Meter().IntegratedLufs())},
            {"true_peak_dbtp", rounded(recorder.Meter().TruePeakDb())},
            {"clipped_samples", clipped},
            {"events", Kinds(recorder.Sounds())},
            {"log", log},
            {"stalls", referee.stalls},
            {"errors", session.Errors()}};
}

}  // namespace thornveil::playtest
