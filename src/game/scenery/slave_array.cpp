/*
 * Turns the points of an edge collider into curves of position and angle by distance, then moves
 * walkers along them. `Start` builds the curves before it places the walkers, and `Update` reads
 * both. `transforms` and `points` run in parallel, one entry for each walker.
 */
#include "game/scenery/slave_array.hpp"

#include "engine/physics/collider_shapes.hpp"
#include "engine/scene/engine.hpp"
#include "game/data/geometry.hpp"
#include "game/scenery/flipbook.hpp"
#include "game/scenery/run_while_visible.hpp"

namespace thornveil {
namespace {

constexpr int kTeamSize = 5;
constexpr float kSlowestGait = 0.8f;
constexpr float kFastestGait = 1.2f;
constexpr float kWalkerDepth = -1;

}  // namespace

void SlaveArray::Awake() {
    RunWhileVisible(*this);
}

void SlaveArray::Start() {
    auto* edge = Owner().Get<EdgeCollider>();
    if (!edge) return;
    TracePath(edge->points);
    // A path of fewer than three points leaves `distance` at 0: it gets no walkers, and `Update`
    // never divides by zero.
    if (distance > 0) PlaceTeams();
    Destroy(*edge);
}

void SlaveArray::TracePath(const std::vector<Vec2>& path) {
    float length = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        _position_X.AddKey(length, path[i].x);
        _position_Y.AddKey(length, path[i].y);
        if (i + 1 == path.size()) break;
        _angle.AddKey(length, Extend_C::Angle(path[i + 1], path[i]));
        // Taken before the segment is added, so it ends up without the last one: points at 0, 3, 7
        // and 12 give 7.
        distance = length;
        length += glm::distance(path[i], path[i + 1]);
    }
}

void SlaveArray::PlaceTeams() {
    for (int team = 0; team < teams; ++team) {
        // The half centres each team in its share: two teams on a distance of 8 start at 2 and 6.
        const float start = distance * (static_cast<float>(team) + 0.5f) / static_cast<float>(teams);
        for (int place = 0; place < kTeamSize; ++place) {
            Object& walker = Instantiate(place == 0 ? _boss : _slave, &Owner());
            if (auto* animator = walker.Get<Flipbook>()) animator->speed = Rng().Range(kSlowestGait, kFastestGait);
            transforms.emplace_back(walker);
            points.push_back(start + interval * static_cast<float>(place));
        }
    }
}

void SlaveArray::Update() {
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const float along = points[i];
        // Only the stored value wraps. This frame's pose still uses `along`, for which the last
        // segment has keys.
        if (along > distance) points[i] = std::fmod(along, distance);
        transforms[i]->SetLocalPose({_position_X.Evaluate(along), _position_Y.Evaluate(along), kWalkerDepth},
                                    FromEuler({0, 0, _angle.Evaluate(along)}));
        points[i] += speed * Time().DeltaTime();
    }
}

}  // namespace thornveil
