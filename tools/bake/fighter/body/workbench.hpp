#pragma once

#include <map>
#include <string>
#include <vector>

#include "body/rigging.hpp"
#include "source_line.hpp"

namespace thornveil::bake {

/// An entry of a body file: the line that begins with its keyword, and the rows under it.
struct BodyEntry {
    std::string keyword;
    SourceLine head;
    std::vector<SourceLine> rows;
};

/// What the entries read so far have set up for those that follow, and the words that are read against it.
struct Workbench {
    Skeleton skeleton;
    std::map<std::string, Vec3> palette;
    Vec3 scale{1};  ///< Applied to every offset and radius, so that one anatomy fits every build.

    Vec3 ReadColour(SourceLine& line) const;
    int ReadBone(SourceLine& line) const;
    /// "Head" (rigid, at the joint), "Spine:0.5" (along the bone) or "Grip" (on the weapon, in the right fist).
    Anchor ReadAnchor(SourceLine& line) const;
    Vec3 ReadOffset(SourceLine& line) const;
    /// All the pairs of numbers in an entry's rows.
    std::vector<Vec2> ReadOutline(BodyEntry& entry) const;
};

Vec3 ReadVec3(SourceLine& line);

}  // namespace thornveil::bake
