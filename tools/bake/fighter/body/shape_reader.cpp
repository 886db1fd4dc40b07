/*
 * Turns loft, tube, plate and paint entries into surfaces on the body. A loft or plate is first
 * built in the space of its anchor, then put on the body by Placement, whose options may be mixed
 * with the shape's own on the head line. Paint instead takes its shape from a canvas that is
 * already built, seen through a view matrix. Words are consumed from left to right, so the order
 * of the reads is the order of the entry's syntax.
 */
#include "body/shape_reader.hpp"

#include "body/decal.hpp"
#include "body/loft.hpp"
#include "body/placement.hpp"
#include "body/plate.hpp"

namespace thornveil::bake {
namespace {

/// In world units: the first coat of paint floats clear of the depth buffer's rounding, and so does each of the next.
constexpr float kFirstCoatLift = 0.001f;
// Coats count from 1, so the first floats at 0.0013 and the third at 0.0019.
constexpr float kLiftPerCoat = 0.0003f;

// Returns false when the next word is no option of a loft, which leaves ReadLoft to offer it to
// Placement.
bool ReadLoftOption(SourceLine& line, const Workbench& bench, Loft& loft) {
    const std::pair<const char*, float*> numbers[] = {
        {"square", &loft.squareness}, {"pleats", &loft.pleats}, {"ragged", &loft.ragged}, {"teeth", &loft.teeth}};
    for (const auto& [name, number] : numbers) {
        if (!line.Take(name)) continue;
        *number = line.Number();
        return true;
    }
    if (line.Take("sides")) {
        loft.sides = static_cast<int>(line.Number());
    } else if (line.Take("smooth")) {
        loft.steps = static_cast<int>(line.Number());
    } else if (line.Take("arc")) {
        // Braces guarantee that the two numbers are read from left to right; the arguments of an
        // ordinary call have no such order.
        loft.arc = Vec2{line.Number(), line.Number()};
    } else if (line.Take("stripe")) {
        loft.stripes.push_back({line.Number(), line.Number(), bench.ReadColour(line)});
    } else if (line.Take("lining")) {
        loft.lining = bench.ReadColour(line);
    } else if (line.Take("fade")) {
        loft.fade = true;
    } else {
        return false;
    }
    return true;
}

/// Adds the rings of the rows in the space of the first row's anchor, and returns that anchor.
Anchor ReadRings(BodyEntry& entry, const Workbench& bench, Vec3 colour, Loft& loft) {
    std::optional<Anchor> origin;
    Anchor anchor;
    for (SourceLine& row : entry.rows) {
        // A row that starts with a number stays on the anchor of the row above. The first row has
        // none to inherit and must name its own.
        if (!origin || !row.AtNumber()) anchor = bench.ReadAnchor(row);
        if (!origin) origin = anchor;

        Ring& ring = loft.rings.emplace_back();
        // Goes from the row's anchor out to the body and back into the first anchor's space, since
        // Apply later multiplies the whole shape by that first anchor. On the first row the two
        // matrices cancel, leaving just the scaled offset.
        ring.centre = glm::inverse(origin->Matrix()) * anchor.Matrix() * Vec4(bench.ReadOffset(row), 1);
        ring.radii = Vec2{row.Number() * bench.scale.x, row.Number() * bench.scale.z};
        if (row.AtNumber()) ring.tilt = row.Number();
        // A colour named here also carries on to the rows below, until another replaces it.
        if (!row.AtEnd()) colour = bench.ReadColour(row);
        ring.colour = colour;
        ring.weights = anchor.weights;
    }
    if (!origin || loft.rings.size() < 2) entry.head.Fail("needs two rings or more");
    return *origin;
}

/// Takes the body's space to that of a painter who stands on the named side, with x forward or to the right.
Mat4 ReadView(SourceLine& line) {
    // Swaps x and z, so a point at (0.2, 1, 0.1) is seen at (0.1, 1, 0.2).
    if (line.Take("side")) return Mat4(glm::mat3({0, 0, 1}, {0, 1, 0}, {1, 0, 0}));
    if (line.Take("front")) return Mat4(1);
    if (line.Take("back")) return Mat4(glm::mat3({1, 0, 0}, {0, 1, 0}, {0, 0, -1}));
    line.Fail("expected side, front or back, not '" + line.Word() + "'");
}

}  // namespace

Surface ReadLoft(BodyEntry& entry, const Workbench& bench) {
    Loft loft;
    Placement placement;
    // A loft's rings lie level in its anchor's space; a tube leaves the axis unset, so its rings
    // turn with the path.
    if (entry.keyword == "loft") loft.axis = Vec3(0, 1, 0);
    const Vec3 colour = bench.ReadColour(entry.head);
    while (!entry.head.AtEnd()) {
        if (!ReadLoftOption(entry.head, bench, loft)) placement.ReadOption(entry.head, bench);
    }
    if (loft.sides < 1 || loft.steps < 1) entry.head.Fail("sides and smooth count from 1");
    const Anchor anchor = ReadRings(entry, bench, colour, loft);
    return placement.Apply(loft.Build(), anchor, bench.skeleton);
}

Surface ReadPlate(BodyEntry& entry, const Workbench& bench) {
    SourceLine& line = entry.head;
    Plate plate;
    Placement placement;
    plate.colour = plate.bevelColour = bench.ReadColour(line);
    const Anchor anchor = bench.ReadAnchor(line);
    while (!line.AtEnd()) {
        if (line.Take("thick")) {
            plate.thickness = line.Number() * bench.scale.x;
        } else if (line.Take("bevel")) {
            // Thickness runs along x and the bevel is scaled as depth, hence the different
            // factors. Without this option the bevel keeps the plate's main colour.
            plate.bevel = line.Number() * bench.scale.z;
            plate.bevelColour = bench.ReadColour(line);
        } else {
            placement.ReadOption(line, bench);
        }
    }
    plate.weights = anchor.weights;
    plate.outline = bench.ReadOutline(entry);
    // ReadOutline returns unscaled numbers, and the outline's x lies along the body's z.
    for (Vec2& corner : plate.outline) corner *= Vec2(bench.scale.z, bench.scale.y);
    return placement.Apply(plate.Build(), anchor, bench.skeleton);
}

Surface ReadPaint(BodyEntry& entry, const Workbench& bench, const Surface& canvas, int coat) {
    SourceLine& line = entry.head;
    Decal decal;
    decal.colour = bench.ReadColour(line);
    const Anchor anchor = bench.ReadAnchor(line);
    const Mat4 side = ReadView(line);
    const auto view = [&](Vec3 scale) {
        // Inverting the anchor with the scale folded in lets the outline stay in its unscaled
        // numbers while the canvas is brought to it.
        return side * glm::inverse(anchor.Matrix() * Compose({}, kNoRotation, scale));
    };
    decal.view = view(bench.scale);
    decal.lift = kFirstCoatLift + kLiftPerCoat * static_cast<float>(coat);
    decal.outline = bench.ReadOutline(entry);

    Surface paint = decal.Build(canvas);
    if (paint.faces.empty()) line.Fail("misses the shape above it");
    // Negating x reflects the outline in the plane through the anchor, whereas the mirror of
    // Placement reflects in the body's plane x = 0.
    decal.view = view(bench.scale * Vec3(-1, 1, 1));
    if (line.Take("mirror")) paint.Append(decal.Build(canvas));
    return paint;
}

}  // namespace thornveil::bake
