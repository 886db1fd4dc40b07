#pragma once

#include "body/workbench.hpp"

namespace thornveil::bake {

/// The options that every kind of shape takes: where it and its copies go, and what else moves it.
class Placement {
public:
    /// Takes the next option from the line; fails if it is none of these.
    void ReadOption(SourceLine& line, const Workbench& bench);

    /// Puts a shape that was built around its anchor onto the body.
    Surface Apply(Surface shape, const Anchor& anchor, const Skeleton& skeleton) const;

private:
    Mat4 first_{1};
    Mat4 step_{1};  ///< From each copy to the next.
    int copies_ = 1;
    float drape_ = 0;
    int followed_ = kArmature;
    float following_ = 0;
    bool mirror_ = false;
};

}  // namespace thornveil::bake
