/*
 * Gathers an entry's placement options one at a time, then applies them together in a fixed order:
 * copies, anchor, follow, drape and lastly mirror.
 */
#include "body/placement.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace thornveil::bake {

void Placement::ReadOption(SourceLine& line, const Workbench& bench) {
    // Motions given before a repeat above 1 place the first copy, and those after it make up the
    // step between copies. Multiplying from the left makes them act in the order written.
    Mat4& motion = copies_ > 1 ? step_ : first_;
    if (line.Take("move")) {
        motion = glm::translate(Mat4(1), bench.ReadOffset(line)) * motion;
    } else if (line.Take("turn")) {
        motion = glm::mat4_cast(FromEuler(ReadVec3(line))) * motion;
    } else if (line.Take("grow")) {
        motion = glm::scale(Mat4(1), ReadVec3(line)) * motion;
    } else if (line.Take("repeat")) {
        copies_ = static_cast<int>(line.Number());
    } else if (line.Take("drape")) {
        drape_ = line.Number();
    } else if (line.Take("follow")) {
        followed_ = bench.ReadBone(line);
        following_ = line.Number();
    } else if (line.Take("mirror")) {
        mirror_ = true;
    } else {
        line.Fail("there is no option '" + line.Word() + "'");
    }
}

Surface Placement::Apply(Surface shape, const Anchor& anchor, const Skeleton& skeleton) const {
    Surface placed;
    shape.Transform(first_);
    for (int copy = 0; copy < copies_; ++copy) {
        placed.Append(shape);
        // The step builds up before the anchor is applied, so the third copy has taken it twice.
        shape.Transform(step_);
    }
    placed.Transform(anchor.Matrix());

    for (Surface::Point& point : placed.points) point.weights = Blend(point.weights, {{followed_, 1}}, following_);
    DrapeOverLegs(skeleton, drape_, placed);
    // Coming last, the reflection takes in the copies along with their final weights.
    if (mirror_) placed.Append(Mirrored(skeleton, placed));
    return placed;
}

}  // namespace thornveil::bake
