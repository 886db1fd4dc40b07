/*
 * Turns a JSON recipe into finished sound. RenderTakes asks RenderRecipe for each take; that
 * renders the layers one by one through Layer::Render, mixes them, and then shapes the mix as a
 * whole. Layer::Render picks a timbre by the entry's "kind" and reads its arguments on the way. A
 * single Noise runs through all layers and takes, so one draw more or less changes what is
 * rendered after it.
 */
#include "recipe.hpp"

#include <algorithm>
#include <cmath>

#include "room.hpp"
#include "timbres.hpp"

namespace thornveil::bake {
namespace {

constexpr float kFadeIn = 0.0007f;    // Seconds: too short to blunt a blow, long enough not to click.
constexpr float kFadeOut = 0.02f;     // Seconds.
constexpr float kInaudible = 0.002f;  // Of the peak: a tail below it is cut off.

/// One layer of a recipe, and what it needs to be rendered.
struct Layer {
    Json entry;
    Json materials;
    float pitch;
    Noise& noise;

    Signal Render() const;

private:
    Path ReadPath() const;
    Material ReadMaterial() const;
    Signal Struck(float hzFactor) const;
    Signal Rattled() const;
};

Path Layer::ReadPath() const {
    Path path;
    for (const Json& item : entry["path"].Items()) {
        const Path::Point point{item[0].As<float>(), Positive(item[1]) * pitch, item[2].As<float>()};
        // Path::At divides by the time between two neighbours and takes the root of the loudness,
        // so equal times or a loudness below 0 would give no number.
        if (path.points.empty() ? point.time != 0 : point.time <= path.Length()) item.Fail("times must rise from 0");
        if (point.loudness < 0) item.Fail("the loudness is below 0");
        path.points.push_back(point);
    }
    if (path.points.size() < 2 || path.points.back().loudness != 0) entry["path"].Fail("must lead to silence");
    return path;
}

Material Layer::ReadMaterial() const {
    const auto found = materials.Find(entry["material"].As<std::string>());
    if (!found) entry["material"].Fail("is not in the workshop");
    Material material{.damping = (*found)["damping"].As<float>()};
    for (const Json& partial : (*found)["partials"].Items()) {
        material.partials.push_back({Positive(partial[0]), partial[1].As<float>()});
    }
    return material;
}

Signal Layer::Struck(float hzFactor) const {
    return Strike(ReadMaterial(), Positive(entry["hz"]) * pitch * hzFactor, Positive(entry["ring"]), noise);
}

Signal Layer::Rattled() const {
    constexpr float kPitchScatter = 0.3f, kLoudnessScatter = 0.6f, kDyingAway = 0.7f;
    const float count = Positive(entry["count"]);
    Signal signal;
    for (int i = 0; i < static_cast<int>(count); ++i) {
        // Scatter(1) / 2 lies between 0 and 1, so each strike falls at random within its own slot:
        // with a count of 4, strike 1 lands between 0.25 and 0.5 of "over".
        const float share = (static_cast<float>(i) + noise.Scatter(1) / 2) / count;
        const float gain = noise.Scatter(kLoudnessScatter) * (1 - kDyingAway * share);
        Mix(signal, Struck(noise.Scatter(kPitchScatter)), Samples(share * Positive(entry["over"])), gain);
    }
    return signal;
}

Signal Layer::Render() const {
    entry.AllowOnly({"kind", "at", "db", "path", "q", "flutter", "vowel", "material", "hz", "ring", "count", "over"});
    const auto kind = entry["kind"].As<std::string>();
    if (kind == "air") return Air(ReadPath(), Positive(entry["q"]), entry.Get("flutter", 0.0f), noise);
    if (kind == "scrape") return Scrape(ReadMaterial(), ReadPath(), Positive(entry["q"]), noise);
    // The vowel is not scaled by the pitch, so the throat keeps its resonances while the voice in
    // it moves.
    if (kind == "growl") return Growl(entry["vowel"].AsList<float>(), ReadPath(), noise);
    if (kind == "strike") return Struck(1);
    if (kind == "rattle") return Rattled();
    if (kind != "thump") entry["kind"].Fail("is no kind of layer");
    return Thump(Positive(entry["hz"][0]) * pitch, Positive(entry["hz"][1]) * pitch, Positive(entry["ring"]));
}

void TrimTail(Signal& signal) {
    const float floor = Peak(signal) * kInaudible;
    while (!signal.empty() && std::abs(signal.back()) < floor) signal.pop_back();
}

}  // namespace

float Positive(const Json& number) {
    if (number.As<float>() <= 0) number.Fail("must be above 0");
    return number.As<float>();
}

Signal RenderRecipe(const Json& recipe, const Json& materials, float pitch, Noise& noise) {
    // "kind" is let through because a drum's entry in the workshop is rendered as a recipe too.
    recipe.AllowOnly({"kind", "peak", "variants", "spread", "drive", "room", "layers"});
    Signal sound;
    for (const Json& entry : recipe["layers"].Items()) {
        Signal layer = Layer{entry, materials, pitch, noise}.Render();
        FadeEnds(layer, kFadeIn, kFadeOut);
        // With each layer brought to a peak of 1 after its fade, "db" alone sets the balance: -6
        // puts a layer at about half.
        Normalise(layer);
        Mix(sound, layer, entry.Has("at") ? Samples(Positive(entry["at"])) : 0, FromDecibels(entry.Get("db", 0.0f)));
    }
    if (Peak(sound) == 0) recipe.Fail("makes no sound");

    // Saturate expects a signal within ±1, and layers that overlap may add up to more.
    Normalise(sound);
    Saturate(sound, recipe.Get("drive", 0.0f));
    if (const auto room = recipe.Find("room")) {
        Mix(sound, Reverberate(sound, Positive((*room)[1])).left, 0, Positive((*room)[0]));
    }
    RemoveRumble(sound);
    TrimTail(sound);
    // The cut can leave the end above silence, so it needs a fade of its own; 0 seconds leaves the
    // start as it is.
    FadeEnds(sound, 0, kFadeOut);
    Normalise(sound, FromDecibels(recipe["peak"].As<float>()));
    return sound;
}

std::vector<Signal> RenderTakes(const Json& recipe, const Json& materials, std::string_view name) {
    const int count = recipe.Has("variants") ? static_cast<int>(Positive(recipe["variants"])) : 1;
    Noise noise(name);
    std::vector<Signal> takes;
    float logLevels = 0;
    for (int take = 0; take < count; ++take) {
        // Centres the takes on the written pitch: three takes with a spread of 0.06 get the
        // factors 0.943, 1 and 1.06.
        const float fromMiddle = static_cast<float>(take) - static_cast<float>(count - 1) / 2;
        const float pitch = std::pow(1 + recipe.Get("spread", 0.0f), fromMiddle);
        takes.push_back(RenderRecipe(recipe, materials, pitch, noise));
        logLevels += std::log(RootMeanSquare(takes.back()));
    }
    // The geometric mean of the takes' levels: 0.1 and 0.4 meet at 0.2.
    const float level = std::exp(logLevels / static_cast<float>(count));
    float loudest = 0;
    for (Signal& take : takes) {
        Amplify(take, level / RootMeanSquare(take));
        loudest = std::max(loudest, Peak(take));
    }
    // One gain for all takes, since a gain for each would undo the equal loudness.
    for (Signal& take : takes) Amplify(take, FromDecibels(recipe["peak"].As<float>()) / loudest);
    return takes;
}

}  // namespace thornveil::bake
