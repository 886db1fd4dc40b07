/*
 * Awake stores each figure's rest place and a random phase in lists that share one index, and
 * gives it a pose; Update offsets the figure by both curves and moves its phase on.
 */
#include "game/scenery/hangers.hpp"

#include "engine/scene/engine.hpp"
#include "game/scenery/flipbook.hpp"
#include "game/scenery/run_while_visible.hpp"

namespace thornveil {
namespace {

constexpr int kMostFigures = 255;
constexpr int kFixedPoses = 4;
constexpr int kPoseCount = 8;

}  // namespace

void Hangers::Awake() {
    // Without children this is -1, and the loop below does not run.
    const int count = static_cast<int>(Owner().Children().size()) - 1;
    if (count > kMostFigures) Log::Error("{} has more than {} hanging figures", Owner().name, kMostFigures);

    for (int i = 0; i < std::min(count, kMostFigures); ++i) {
        Object& figure = Owner().Child(i);
        transforms.emplace_back(figure);
        times.push_back(Rng().Value());
        vectors.push_back(figure.LocalPosition());
        // The first four figures take poses 1 to 4 in turn, and the rest draw one of the others at
        // random.
        const int pose = i < kFixedPoses ? i + 1 : Rng().Range(kFixedPoses + 1, kPoseCount + 1);
        if (auto* animator = figure.Get<Flipbook>()) animator->Play(fmt::format("吊起_{}", pose));  // "Hung up".
    }
    RunWhileVisible(*this);
}

void Hangers::Update() {
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const float phase = times[i];
        // A phase of 1.02 is still used as it is for this frame, but stored as 0.02 for the next.
        if (phase > 0) times[i] = std::fmod(phase, 1.0f);
        transforms[i]->SetLocalPosition(vectors[i] + Vec3(curve_X.Evaluate(phase), curve_Y.Evaluate(phase), 0));
        times[i] += speed * Time().DeltaTime();
    }
}

}  // namespace thornveil
