/*
 * Builds and reshapes indexed triangle meshes, keeping the winding of the faces in step with their
 * normals whenever a surface is reflected or turned inside out.
 */
#include "body/surface.hpp"

#include <algorithm>
#include <cmath>

namespace thornveil::bake {
namespace {

constexpr float kNoArea = 1e-10f;

// Swapping two corners reverses the facing; their colours move too, so each stays at its point.
void Rewind(std::vector<Surface::Face>& faces) {
    for (Surface::Face& face : faces) {
        std::swap(face.points[1], face.points[2]);
        std::swap(face.colours[1], face.colours[2]);
    }
}

}  // namespace

int Surface::AddPoint(Point point) {
    points.push_back(std::move(point));
    return static_cast<int>(points.size()) - 1;
}

void Surface::AddFace(std::array<int, 3> corners, Vec3 colour) {
    faces.push_back({corners, {colour, colour, colour}});
}

void Surface::Append(const Surface& other) {
    for (Face face : other.faces) {
        // The offset is the count of points before the others are added, so the faces must go
        // first. With 4 points here, index 0 becomes 4.
        for (int& point : face.points) point += static_cast<int>(points.size());
        faces.push_back(face);
    }
    points.insert(points.end(), other.points.begin(), other.points.end());
}

void Surface::SmoothNormals() {
    for (Point& point : points) point.normal = {};
    for (const Face& face : faces) {
        for (int corner = 0; corner < 3; ++corner) {
            Point& point = points[face.points[corner]];
            const Vec3 next = points[face.points[(corner + 1) % 3]].position - point.position;
            const Vec3 previous = points[face.points[(corner + 2) % 3]].position - point.position;
            const Vec3 outward = glm::cross(next, previous);
            const float area = glm::length(outward);
            // Adds the face's unit normal times its angle at this corner, so cutting a flat side
            // into more triangles does not tilt the result.
            if (area > kNoArea) point.normal += outward / area * std::atan2(area, glm::dot(next, previous));
        }
    }
    for (Point& point : points) {
        // Points without a usable normal get an upright one, as normalising zero would give NaN.
        point.normal = glm::length(point.normal) > kNoArea ? glm::normalize(point.normal) : Vec3(0, 1, 0);
    }
}

void Surface::TurnInsideOut() {
    Rewind(faces);
    for (Point& point : points) point.normal = -point.normal;
}

void Surface::Transform(const Mat4& matrix) {
    // The inverse transpose keeps normals square to the skin under uneven scaling. The matrix must
    // be invertible, so no scale may be 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Point& point : points) {
        point.position = matrix * Vec4(point.position, 1);
        point.normal = glm::normalize(forNormals * point.normal);
    }
    if (glm::determinant(forNormals) < 0) Rewind(faces);
}

}  // namespace thornveil::bake
