/*
 * Builds a surface by sweeping an outline along a list of rings. The rings are first refined into
 * rows, each row becomes a line of points, and a grid of indices ties neighbouring rows together
 * with triangles. A loft without a lining is closed at its ends; a lined one stays an open sheet
 * and gets a second, reversed copy as its inside. The later steps find their points through the
 * grid, so the points must keep their order until the lining is appended.
 */
#include "body/loft.hpp"

#include <algorithm>
#include <cmath>

namespace thornveil::bake {
namespace {

constexpr float kFullTurn = 360;
/// How far the normals at a sheet's border lean over it, which is what gives a hem its outline.
constexpr float kBorderLean = 0.8f;

/// The indices of a loft's points, by row and then by column. A closed row ends with its first point again.
using Grid = std::vector<std::vector<int>>;

// Each gap between two rings gives as many rows as there are steps, and the last ring is added
// once at the end: 3 rings with 4 steps make 2 * 4 + 1 = 9 rows. At either end the missing
// neighbour is replaced by the end ring itself.
std::vector<Ring> Rows(const Loft& loft) {
    const int last = static_cast<int>(loft.rings.size()) - 1;
    std::vector<Ring> rows;
    for (int i = 0; i < last; ++i) {
        const Ring& before = loft.rings[std::max(i - 1, 0)];
        const Ring& from = loft.rings[i];
        const Ring& to = loft.rings[i + 1];
        const Ring& after = loft.rings[std::min(i + 2, last)];
        for (int step = 0; step < loft.steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(loft.steps);
            // Centres and radii follow a curve through the rings, while tilt and weights go
            // straight from one to the next. The curve can swing past its rings and below 0, hence
            // the absolute value of the radii. Without fade a row keeps the colour of the ring
            // before it.
            rows.push_back({CatmullRom(before.centre, from.centre, to.centre, after.centre, t),
                            glm::abs(CatmullRom(before.radii, from.radii, to.radii, after.radii, t)),
                            std::lerp(from.tilt, to.tilt, t), glm::mix(from.colour, to.colour, loft.fade ? t : 0),
                            Blend(from.weights, to.weights, t)});
        }
    }
    rows.push_back(loft.rings.back());
    return rows;
}

Vec3 PathDirection(const std::vector<Ring>& rows, std::size_t row) {
    // Taken from the row before to the row after, which evens out bends; the first and last rows
    // use themselves for the neighbour they lack. If both centres coincide the result is NaN.
    return glm::normalize(rows[std::min(row + 1, rows.size() - 1)].centre - rows[row == 0 ? 0 : row - 1].centre);
}

/// The same uneven share in 0..1 for the same column, so that a bake can be repeated.
float Scatter(int column) {
    return glm::fract(static_cast<float>(column * column) * 0.381966f + 0.3f);
}

// In degrees, from 0 at the front through 90 on the right. The column may be a fraction, which
// gives angles between two points.
float AngleAt(const Loft& loft, float column) {
    return std::lerp(loft.arc.x, loft.arc.y, column / static_cast<float>(loft.sides));
}

/// Where a column lies on a ring of radius 1: x to the right, y to the front.
Vec2 Outline(const Loft& loft, int column) {
    const float angle = glm::radians(AngleAt(loft, static_cast<float>(column)));
    const Vec2 round(std::sin(angle), std::cos(angle));
    // A squareness of 2 leaves a circle, as the squares add up to 1. At 4 the corners move
    // outward: at 45 degrees the powers add up to 0.5, and both coordinates grow from 0.707 to
    // 0.841.
    const Vec2 powers = glm::pow(glm::abs(round), Vec2(loft.squareness));
    return round / std::pow(powers.x + powers.y, 1 / loft.squareness);
}

bool IsClosed(const Loft& loft) {
    return loft.arc.y - loft.arc.x >= kFullTurn;
}

Grid PlacePoints(const Loft& loft, const std::vector<Ring>& rows, Surface& surface) {
    // Rings keep their front to the front whichever way the loft runs, and a bending path carries their sides along.
    const Vec3 start = loft.axis.value_or(PathDirection(rows, 0));
    // For a path that starts downward this turns the up direction round, so that left and right do
    // not swap.
    const float sense = start.y < 0 ? -1 : 1;
    // A path almost along x would leave nothing of the x axis once its own direction is taken out,
    // so the y axis serves there. Its sign is chosen so that the front still points toward
    // positive z.
    Vec3 right = std::abs(start.x) < 0.95f ? Vec3(1, 0, 0) : Vec3(0, -start.x * sense, 0);

    Grid grid;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Ring& ring = rows[row];
        std::vector<int>& line = grid.emplace_back();
        if (ring.radii == Vec2(0)) {
            // A ring of radius 0 is a tip: one point fills the whole row, and later steps
            // recognise it by its equal indices.
            line.assign(loft.sides + 1, surface.AddPoint({ring.centre, {}, ring.weights}));
            continue;
        }
        const Vec3 up = sense * loft.axis.value_or(PathDirection(rows, row));
        // The right side of the row before is made square to the new direction. Starting afresh in
        // each row could twist the loft on a bending path.
        right = glm::normalize(right - up * glm::dot(right, up));
        // The tilt raises the front and lowers the back along the path: at 45 degrees, by as much
        // as a point lies forward.
        const Vec3 front = glm::cross(right, up) + up * std::tan(glm::radians(ring.tilt));
        // Pleats open from nothing in the first row to their full depth in the last, where a value
        // of 0.1 puts even columns at 0.9 and odd ones at 1.1 of the radius.
        const float fold = loft.pleats * static_cast<float>(row) / static_cast<float>(rows.size() - 1);
        for (int column = 0; column < loft.sides + (IsClosed(loft) ? 0 : 1); ++column) {
            const Vec2 at = Outline(loft, column) * ring.radii * (column % 2 == 0 ? 1 - fold : 1 + fold);
            line.push_back(surface.AddPoint({ring.centre + right * at.x + front * at.y, {}, ring.weights}));
        }
        // The repeated index closes the ring without a second point, so normals run smoothly
        // across the seam. An open row has a real point there instead.
        if (IsClosed(loft)) line.push_back(line.front());
    }
    return grid;
}

void CutHem(const Loft& loft, const Grid& grid, Surface& surface) {
    if (loft.ragged == 0 && loft.teeth == 0) return;
    // Only the odd columns are drawn out, so the even ones between them stay as notches.
    for (int column = 1; column < loft.sides; column += 2) {
        Vec3& hem = surface.points[grid.back()[column]].position;
        const Vec3 onward = glm::normalize(hem - surface.points[grid[grid.size() - 2][column]].position);
        // Teeth are equally long, while ragged adds between 0.3 and 1 times its value: column 1
        // scatters to 0.682 and gets 0.3 + 0.7 * 0.682 = 0.777 of it.
        hem += onward * (loft.teeth + loft.ragged * (0.3f + 0.7f * Scatter(column)));
    }
}

Vec3 ColourAt(const Loft& loft, int column, Vec3 plain) {
    // The middle of the column decides, so a face lies wholly in a stripe or wholly outside it.
    const float angle = AngleAt(loft, static_cast<float>(column) + 0.5f);
    for (const Loft::Stripe& stripe : loft.stripes) {
        // The remainder lets a stripe cross the front: for one from 350 to 370, an angle of 5
        // gives 15, which is less than 20. Where stripes overlap, the first listed wins.
        if (glm::mod(angle - stripe.from, kFullTurn) < stripe.to - stripe.from) return stripe.colour;
    }
    return plain;
}

void JoinRows(const Loft& loft, const std::vector<Ring>& rows, const Grid& grid, Surface& surface) {
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (int column = 0; column < loft.sides; ++column) {
            const Vec3 near = ColourAt(loft, column, rows[row].colour);
            const Vec3 far = loft.fade ? ColourAt(loft, column, rows[row + 1].colour) : near;
            const int a = grid[row][column], b = grid[row][column + 1];
            const int c = grid[row + 1][column + 1], d = grid[row + 1][column];
            // The diagonals mirror each other, so that the left side looks like the right.
            const bool rightHalf = column < loft.sides / 2;
            // At a tip two of the four corners are the same point, and the triangle between them
            // would be empty, so it is left out.
            if (a != b) surface.faces.push_back({{a, b, rightHalf ? c : d}, {near, near, far}});
            if (c != d) surface.faces.push_back({{rightHalf ? a : b, c, d}, {near, far, far}});
        }
    }
}

void CapEnds(const std::vector<Ring>& rows, const Grid& grid, Surface& surface) {
    const std::vector<int>& first = grid.front();
    const std::vector<int>& last = grid.back();
    // A closed row names its first point twice, and the repeat is not a corner. A tip has equal
    // ends even in an open loft, so both rows must agree. With 8 sides, a closed loft has 8
    // corners and 6 triangles in each cap.
    const std::size_t corners = first.size() - (first.front() == first.back() && last.front() == last.back() ? 1 : 0);
    for (std::size_t i = 1; i + 1 < corners; ++i) {
        // The two caps are wound opposite ways, since they look out of opposite ends. A tip needs
        // no cap.
        if (first[0] != first[1]) surface.AddFace({first[0], first[i + 1], first[i]}, rows.front().colour);
        if (last[0] != last[1]) surface.AddFace({last[0], last[i], last[i + 1]}, rows.back().colour);
    }
}

/// Whether the faces look toward the middle of their rings, as they do when the rings are listed from the top down.
bool FacesInward(const std::vector<Ring>& rows, const Grid& grid, Surface& surface) {
    // The normals worked out here stay on the surface. The points were placed without any, so the
    // build needs this call for more than its answer.
    surface.SmoothNormals();
    float outward = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const int index : grid[row]) {
            // Only the sign of the sum counts, so a few points that lean the other way do not
            // change the outcome.
            outward += glm::dot(surface.points[index].normal, surface.points[index].position - rows[row].centre);
        }
    }
    return outward < 0;
}

void LeanOverBorder(const Loft& loft, const Grid& grid, Surface& surface) {
    const auto lean = [&](int border, int inner) {
        Surface::Point& point = surface.points[border];
        // In a tip's row the neighbour along the row is the same point, and there is no direction
        // to lean in.
        if (border == inner) return;
        const Vec3 over = glm::normalize(point.position - surface.points[inner].position);
        point.normal = glm::normalize(point.normal + over * kBorderLean);
    };
    // In a closed loft the first and last columns are one point, which would otherwise lean twice.
    for (int column = IsClosed(loft) ? 1 : 0; column <= loft.sides; ++column) {
        lean(grid.back()[column], grid[grid.size() - 2][column]);
    }
    // An open sheet also has two side borders, so the corners of its hem lean both ways.
    if (IsClosed(loft)) return;
    for (const std::vector<int>& line : grid) {
        lean(line.front(), line[1]);
        lean(line.back(), line[line.size() - 2]);
    }
}

}  // namespace

Surface Loft::Build() const {
    const std::vector<Ring> rows = Rows(*this);
    Surface surface;
    const Grid grid = PlacePoints(*this, rows, surface);
    // The hem is cut before the normals are worked out, so that they fit the moved points.
    CutHem(*this, grid, surface);
    JoinRows(*this, rows, grid, surface);
    // The caps must be in place before the next step, whose normals and direction take in every
    // face.
    if (!lining) CapEnds(rows, grid, surface);
    if (FacesInward(rows, grid, surface)) surface.TurnInsideOut();
    if (!lining) return surface;

    // Copied only once the outside faces the right way, so that turning the copy makes it face
    // inward.
    Surface inside = surface;
    inside.TurnInsideOut();
    for (Surface::Face& face : inside.faces) face.colours.fill(*lining);
    // The grid's indices fit the copy only while it stands alone, so the lean comes before the two
    // are joined.
    LeanOverBorder(*this, grid, inside);
    surface.Append(inside);
    return surface;
}

}  // namespace thornveil::bake
