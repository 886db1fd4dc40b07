/*
 * Poses a rig through a clip at evenly spaced times, noting where the blade's tip is, how far the
 * body has moved and what area it fills. ChooseMoments then picks from those samples the times
 * worth drawing. The clip is held by reference and has to outlive the survey; the rig is left in
 * the clip's last pose.
 */
#include "playtest/sheets/clip_survey.hpp"

namespace thornveil::playtest {
namespace {

/// How much of the spacing between moments is by motion; the rest is by time.
constexpr float kMotionShare = 0.65f;

/// Every bone, and last the blade's tip.
std::vector<Vec3> Landmarks(const Rig& rig) {
    std::vector<Vec3> points;
    Vec3 tip{0};
    for (size_t i = 0; i < rig.Bones().size(); ++i) {
        const ModelBone& bone = rig.GetModel()->bones[i];
        points.push_back(rig.Bones()[i]->Position());
        if (bone.name == "Weapon") tip = rig.Bones()[i]->ToWorld({0, bone.bladeLength / 2, 0});
    }
    points.push_back(tip);
    return points;
}

}  // namespace

ClipSurvey::ClipSurvey(Rig& rig, const Clip& clip) : clip_(clip) {
    // At least one step, so a clip of no length still gives two samples; 0.5 s gives 121.
    const int count = std::max(1, static_cast<int>(std::lround(clip.length * kSamplesPerSecond)));
    std::vector<Vec3> before;
    float travel = 0;
    for (int i = 0; i <= count; ++i) {
        const float time = clip.length * static_cast<float>(i) / static_cast<float>(count);
        rig.Show(clip, time);
        const auto points = Landmarks(rig);
        float farthest = 0;
        // Nothing to compare on the first pass, so travel starts at 0. Each later step adds the
        // longest move of a single landmark, whichever it is.
        for (size_t p = 0; p < before.size(); ++p) farthest = std::max(farthest, glm::distance(points[p], before[p]));
        for (const Vec3& point : points) bounds_.Include(point);
        travel += farthest;
        samples_.push_back({time, points.back(), travel});
        before = points;
    }
}

std::vector<float> ClipSurvey::ChooseMoments(size_t count) const {
    const auto progress = [this](const Sample& sample) {
        // Never falls from one sample to the next, as lower_bound requires. Half the time with a
        // fifth of the travel gives 0.35 * 0.5 + 0.65 * 0.2 = 0.305.
        return Lerp(sample.time / std::max(clip_.length, 1e-3f), sample.travel / std::max(Travel(), 1e-3f),
                    Travel() > 0 ? kMotionShare : 0);
    };
    // The count has to be at least 2. Five moments aim at 0, 0.25, 0.5, 0.75 and 1, or in a loop
    // at 0, 0.2, 0.4, 0.6 and 0.8.
    const auto steps = static_cast<float>(clip_.loop ? count : count - 1);  // A loop ends on its first pose.
    std::vector<float> moments;
    for (size_t i = 0; i < count; ++i) {
        const auto sample = std::ranges::lower_bound(samples_, static_cast<float>(i) / steps, {}, progress);
        moments.push_back(sample == samples_.end() ? clip_.length : sample->time);
    }

    // Each event takes over the nearest inner moment that no other has taken.
    std::vector<float> chosen{moments.front(), moments.back()};
    std::vector<float> spare(moments.begin() + 1, moments.end() - 1);
    for (const ClipEvent& event : clip_.events) {
        // The first and last moments are not spare, so they stay. With 0.5 and 0.75 spare, an
        // event at 0.6 replaces 0.5.
        if (spare.empty() || std::ranges::count(chosen, event.time) > 0) continue;
        spare.erase(std::ranges::min_element(spare, {}, [&](float time) { return std::abs(time - event.time); }));
        chosen.push_back(event.time);
    }
    chosen.insert(chosen.end(), spare.begin(), spare.end());
    std::ranges::sort(chosen);
    return chosen;
}

}  // namespace thornveil::playtest
