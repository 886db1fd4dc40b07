/*
 * Reads the body entries that change the skeleton: one sets its proportions, the other hangs a
 * chain of spring bones on it. Both take "name number" pairs from the entry's head through a table
 * that maps each name to a member of the record. Sizes rebuild the skeleton from scratch, so they
 * must be read before a chain adds to it.
 */
#include "body/bone_reader.hpp"

namespace thornveil::bake {
namespace {

// Maps a setting's name in the file to the float member that it sets, so that one reader serves
// different records.
template <class Record>
using Fields = std::map<std::string, float Record::*>;

const Fields<Proportions> kSizes{{"ankle", &Proportions::ankle},
                                 {"shin", &Proportions::shin},
                                 {"thigh", &Proportions::thigh},
                                 {"foot", &Proportions::foot},
                                 {"hipWidth", &Proportions::hipWidth},
                                 {"torso", &Proportions::torso},
                                 {"neck", &Proportions::neck},
                                 {"shoulderWidth", &Proportions::shoulderWidth},
                                 {"upperArm", &Proportions::upperArm},
                                 {"lowerArm", &Proportions::lowerArm},
                                 {"bladeStart", &Proportions::bladeStart},
                                 {"bladeLength", &Proportions::bladeLength},
                                 {"offGrip", &Proportions::offGrip}};

const Fields<Spring> kSpringFields{{"stiffness", &Spring::stiffness},
                                   {"damping", &Spring::damping},
                                   {"gravity", &Spring::gravity},
                                   {"wind", &Spring::wind}};

/// Reads the rest of a line as names, each followed by its number.
template <class Record>
Record ReadFields(SourceLine& line, const Fields<Record>& fields, Record record) {
    // Settings may come in any order, and those not named keep the value they had in the record
    // passed in. A name given twice takes its last number.
    while (!line.AtEnd()) {
        const std::string name = line.Word();
        if (!fields.contains(name)) line.Fail("there is no setting '" + name + "'");
        record.*fields.at(name) = line.Number();
    }
    return record;
}

}  // namespace

void ReadSizes(BodyEntry& entry, Workbench& bench) {
    // More bones than the humanoid has means that a chain was added, and the new skeleton below
    // would lose it.
    if (bench.skeleton.Bones().size() > kHumanoidBoneCount) entry.head.Fail("must come before every chain");
    // Starting from the present sizes lets a second entry change one size and keep the rest.
    bench.skeleton = Skeleton(ReadFields(entry.head, kSizes, bench.skeleton.Sizes()));
}

void ReadChain(BodyEntry& entry, Workbench& bench) {
    const std::string name = entry.head.Word();
    Bone link{.parent = bench.ReadBone(entry.head)};
    link.spring = ReadFields(entry.head, kSpringFields, {});
    if (entry.rows.size() < 2) entry.head.Fail("needs two joints or more");

    // The joints' offsets are all measured from the parent bone, not from the joint before.
    const Vec3 root = bench.skeleton[link.parent].position;
    for (int number = 1; SourceLine & row : entry.rows) {
        // Numbers start at 1: a chain "cape" with three rows adds cape1, cape2 and cape3.
        link.name = name + std::to_string(number++);
        if (bench.skeleton.Find(link.name)) row.Fail("there is a bone '" + link.name + "' already");
        link.position = root + bench.ReadOffset(row);
        // Each link becomes the parent of the next.
        link.parent = bench.skeleton.Add(link);
        link.spring.reset();  // The first link speaks for the whole chain.
    }
}

}  // namespace thornveil::bake
