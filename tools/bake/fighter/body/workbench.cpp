/*
 * Reads the words shared by several kinds of entry, resolving them against the skeleton, palette
 * and scale, and fails on the line where a word does not fit.
 */
#include "body/workbench.hpp"

#include <cstdlib>

namespace thornveil::bake {
namespace {

int BoneNamed(const Skeleton& skeleton, const std::string& name, const SourceLine& line) {
    const std::optional<int> bone = skeleton.Find(name);
    if (!bone) line.Fail("there is no bone '" + name + "'");
    return *bone;
}

}  // namespace

Vec3 ReadVec3(SourceLine& line) {
    // The braces fix the order of the reads as x, y, z.
    return Vec3{line.Number(), line.Number(), line.Number()};
}

Vec3 Workbench::ReadColour(SourceLine& line) const {
    const std::string word = line.Word();
    // The palette is searched first, so a name in it wins over the hex form.
    if (const auto named = palette.find(word); named != palette.end()) return named->second;

    const bool hex = word.size() == 7 && word[0] == '#' && word.find_first_not_of("0123456789abcdef", 1) == word.npos;
    if (!hex) line.Fail("'" + word + "' is neither a colour of the palette nor #rrggbb");
    // Packs the digits as 0xrrggbb: #ff8000 splits into 255, 128 and 0, giving about (1, 0.5, 0).
    // Capital digits have already been refused.
    const unsigned long rgb = std::stoul(word.substr(1), nullptr, 16);
    return Vec3(rgb >> 16, (rgb >> 8) & 255, rgb & 255) / 255.f;
}

int Workbench::ReadBone(SourceLine& line) const {
    return BoneNamed(skeleton, line.Word(), line);
}

Anchor Workbench::ReadAnchor(SourceLine& line) const {
    if (line.Take("Grip")) {
        // Rotation and weights come from the weapon; just the position is the hand's.
        Anchor grip = AnchorOn(skeleton, kWeapon);
        grip.position = skeleton[kRightHand].position;
        return grip;
    }
    const std::string word = line.Word();
    const std::size_t colon = word.find(':');
    const int bone = BoneNamed(skeleton, word.substr(0, colon), line);
    if (colon == word.npos) return AnchorOn(skeleton, bone);

    char* end = nullptr;
    const float share = std::strtof(&word[colon + 1], &end);
    // Text left after the number is refused. A bare "Spine:" also ends at the terminator, so it
    // needs the second test.
    if (*end != '\0' || word.back() == ':') line.Fail("expected a number after the colon of '" + word + "'");
    return AnchorAlong(skeleton, bone, share);
}

Vec3 Workbench::ReadOffset(SourceLine& line) const {
    return ReadVec3(line) * scale;
}

// Corners may be spread over rows freely, but the numbers stay unscaled for the caller.
std::vector<Vec2> Workbench::ReadOutline(BodyEntry& entry) const {
    std::vector<Vec2> outline;
    for (SourceLine& row : entry.rows) {
        while (!row.AtEnd()) outline.push_back(Vec2{row.Number(), row.Number()});
    }
    if (outline.size() < 3) entry.head.Fail("an outline needs three corners or more");
    return outline;
}

}  // namespace thornveil::bake
