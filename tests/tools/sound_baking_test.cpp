/*
 * Renders sounds from small JSON descriptions held in the tests and measures the samples. One test
 * renders several takes of a recipe and compares their loudness, their ends and their likeness;
 * the other renders a short score and checks that its end runs on into its start. Both take their
 * materials or instruments from the same workshop text.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "sound/recipe.hpp"
#include "sound/score.hpp"

namespace thornveil::bake {
namespace {

constexpr auto kWorkshop = R"({
  "materials": {"plate": {"damping": 0.45, "partials": [[1, 1], [1.34, 0.7], [2.33, 0.8], [3.91, 0.6]]}},
  "instruments": {
    "zither": {"kind": "string", "ring": 4, "pluckedAt": 0.14, "mellow": 1, "dull": 0.1, "sustain": 2},
    "drum": {"kind": "drum", "peak": 0, "layers": [{"kind": "thump", "hz": [200, 90], "ring": 0.3}]}}})";

// The sum is kept in double so that small offsets survive many additions. The signal must not be
// empty, as the sum is divided by its size.
float Mean(const Signal& signal) {
    double sum = 0;
    for (const float sample : signal) sum += sample;
    return static_cast<float>(sum / static_cast<double>(signal.size()));
}

/// The largest change from one sample to the next, within the signal.
float LargestStep(const Signal& signal) {
    float largest = 0;
    for (std::size_t i = 1; i < signal.size(); ++i) largest = std::max(largest, std::abs(signal[i] - signal[i - 1]));
    return largest;
}

TEST(SoundBaking, TakesAreCleanDistinctAndEquallyLoud) {
    const Json workshop = Json::Parse(kWorkshop, "workshop");
    const Json recipe = Json::Parse(R"({"peak": -9, "variants": 3, "spread": 0.1, "drive": 2, "room": [0.2, 0.5],
      "layers": [{"kind": "thump", "hz": [200, 60], "ring": 0.2},
                 {"kind": "strike", "material": "plate", "hz": 520, "ring": 0.3, "db": -3},
                 {"kind": "air", "q": 0.8, "path": [[0, 4000, 1], [0.05, 1500, 0]], "db": -4}]})",
                                    "recipe");
    const std::vector<Signal> takes = RenderTakes(recipe, workshop["materials"], "blow");
    ASSERT_EQ(takes.size(), 3);

    float loudest = 0;
    for (const Signal& take : takes) {
        // Only the loudest take is held to the recipe's peak. The takes are matched by their root
        // mean square, so the peaks of the others may lie lower.
        loudest = std::max(loudest, Peak(take));
        EXPECT_EQ(take.front(), 0);  // Anything else clicks.
        EXPECT_EQ(take.back(), 0);
        EXPECT_LT(std::abs(Mean(take)), 1e-3f * Peak(take));
        // The ratio to the first take is turned into decibels, where equal loudness is 0.
        EXPECT_NEAR(20 * std::log10(RootMeanSquare(take) / RootMeanSquare(takes[0])), 0, 0.05);
    }
    EXPECT_NEAR(loudest, FromDecibels(-9), 1e-5);

    // Two takes that share most of their samples are one sound twice.
    const std::size_t length = std::min(takes[0].size(), takes[1].size());
    // This is the normalised correlation: 1 for identical takes, -1 for one that is the other
    // upside down, near 0 for unrelated ones. The absolute value below catches both extremes. Only
    // the length that both takes have is compared.
    double both = 0, first = 0, second = 0;
    for (std::size_t i = 0; i < length; ++i) {
        both += static_cast<double>(takes[0][i]) * takes[1][i];
        first += static_cast<double>(takes[0][i]) * takes[0][i];
        second += static_cast<double>(takes[1][i]) * takes[1][i];
    }
    EXPECT_LT(std::abs(both) / std::sqrt(first * second), 0.8);
}

TEST(SoundBaking, APieceLoopsWithoutAJumpInItsWaveform) {
    // One bar of a second, whose string and echo ring on well past it: what comes after must wrap over the start.
    const Json workshop = Json::Parse(kWorkshop, "workshop");
    // Four beats at 240 a minute last 4 * 60 / 240 = 1 second, which is the length expected of
    // each side below.
    const Json score = Json::Parse(R"({"tempo": 240, "beatsPerBar": 4, "peak": -12, "room": 1.5,
      "players": {"zither": {"instrument": "zither", "db": 0, "pan": -0.3, "room": 0.5},
                  "drum": {"instrument": "drum", "db": -3, "pan": 0.2, "room": 0.3}},
      "sections": [{"bars": 1, "lines": {"zither": "f D4:2~ A4:2", "drum": "x..o"}}]})",
                                   "score");
    Noise noise("loop");
    const Stereo piece = RenderScore(score, workshop, noise);

    for (const Signal* side : {&piece.left, &piece.right}) {
        ASSERT_EQ(side->size(), Samples(1));
        // The step from the last sample back to the first is the one heard at the loop. It may be
        // at most a quarter of the largest step inside the piece.
        EXPECT_LE(std::abs(side->front() - side->back()), LargestStep(*side) / 4);
        EXPECT_LE(Peak(*side), FromDecibels(-12) + 1e-6f);
        EXPECT_LT(std::abs(Mean(*side)), 1e-2f * Peak(*side));
    }
}

}  // namespace
}  // namespace thornveil::bake
