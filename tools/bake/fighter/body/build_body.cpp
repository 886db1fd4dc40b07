/*
 * Turns a fighter's body text into a skeleton and one skinned mesh. The lines are grouped into
 * entries, which are carried out in file order on a shared workbench, so a size, colour or scale
 * affects what follows it. Each shape is appended to one growing surface, and paint goes onto the
 * latest shape. At the end the surface is split into vertices, one for each pairing of point and
 * colour.
 */
#include <algorithm>
#include <stdexcept>

#include "body.hpp"
#include "body/bone_reader.hpp"
#include "body/shape_reader.hpp"

namespace thornveil::bake {
namespace {

constexpr std::array kKeywords{"size", "colour", "scale", "include", "chain", "loft", "tube", "plate", "paint"};
// The first file has depth 0, so a chain of eight includes is read and a ninth fails. This also
// ends a file that includes itself.
constexpr int kDeepestInclude = 8;

std::vector<BodyEntry> ReadEntries(const std::filesystem::path& file) {
    std::vector<BodyEntry> entries;
    for (SourceLine& line : SourceLine::ReadFile(file)) {
        // A line that opens with a keyword starts an entry; any other line is a row of the entry
        // above it.
        const auto keyword = std::ranges::find_if(kKeywords, [&](const char* word) { return line.Take(word); });
        if (keyword != kKeywords.end()) entries.push_back({*keyword, line, {}});
        // A new entry is already stored by now, so the list is empty only when the first line has
        // no keyword.
        if (entries.empty()) line.Fail("there is no entry '" + line.Word() + "'");
        (keyword != kKeywords.end() ? entries.back().head : entries.back().rows.emplace_back(line))
            .SetEntry(entries.back().keyword);
    }
    return entries;
}

void AddVertex(const Surface::Point& point, Vec3 colour, Mesh& mesh) {
    mesh.positions.push_back(point.position);
    mesh.normals.push_back(point.normal);
    mesh.colours.emplace_back(colour, 1);
    auto& joints = mesh.joints.emplace_back();
    Vec4& weights = mesh.weights.emplace_back(0);
    // A vertex holds four bones, so only the strongest shares are kept. Slots left over stay at
    // bone 0 with weight 0.
    for (int slot = 0; const auto& [bone, share] : Strongest(point.weights, joints.size())) {
        joints[slot] = static_cast<std::uint8_t>(bone);
        weights[slot++] = share;
    }
}

/// One vertex for each colour that a point is given.
Mesh ToMesh(const Surface& surface) {
    Mesh mesh{.name = "Body"};
    std::map<std::tuple<int, float, float, float>, std::uint32_t> vertices;
    for (const Surface::Face& face : surface.faces) {
        for (int corner = 0; corner < 3; ++corner) {
            const Vec3 colour = face.colours[corner];
            // The index offered is the one the next vertex will get, and it is stored only if the
            // pair is new. A point where a red and a blue face meet becomes two vertices with the
            // same position and normal.
            const auto [vertex, isNew] =
                vertices.try_emplace({face.points[corner], colour.r, colour.g, colour.b}, mesh.positions.size());
            if (isNew) AddVertex(surface.points[face.points[corner]], colour, mesh);
            mesh.indices.push_back(vertex->second);
        }
    }
    return mesh;
}

class BodyReader {
public:
    void Read(const std::filesystem::path& file, int depth) {
        for (BodyEntry& entry : ReadEntries(file)) {
            if (entry.keyword == "include") {
                if (depth == kDeepestInclude) entry.head.Fail("the files include each other");
                // The path is relative to the including file. Its entries take effect right here,
                // as if they stood in place of the include.
                Read(file.parent_path() / entry.head.Word(), depth + 1);
            } else {
                ReadEntry(entry);
            }
            // The readers take the words they understand, so whatever remains is a mistake in the
            // file and is reported.
            RefuseLeftovers(entry.head);
            std::ranges::for_each(entry.rows, RefuseLeftovers);
        }
    }

    Body Finish() const { return {bench_.skeleton, {ToMesh(whole_)}}; }

private:
    static void RefuseLeftovers(SourceLine& line) {
        if (!line.AtEnd()) line.Fail("'" + line.Word() + "' has no meaning here");
    }

    // An invalid argument thrown while a shape is built knows nothing of the file, so it is
    // reported again through the entry's head.
    void ReadEntry(BodyEntry& entry) try {
        if (entry.keyword == "size") return ReadSizes(entry, bench_);
        if (entry.keyword == "chain") return ReadChain(entry, bench_);
        if (entry.keyword == "colour") return ReadColours(entry.head);
        if (entry.keyword == "scale") return ReadScale(entry.head);
        // Coats are numbered from 1 on each shape. The paint joins the whole but not the last
        // shape, so a later coat is laid on the bare shape too.
        if (entry.keyword == "paint") return whole_.Append(ReadPaint(entry, bench_, lastShape_, ++coats_));

        lastShape_ = entry.keyword == "plate" ? ReadPlate(entry, bench_) : ReadLoft(entry, bench_);
        coats_ = 0;
        // Normalising the zero distance between coinciding points gives NaN, which shows up as a
        // length that is not finite.
        const auto isSound = [](const Surface::Point& point) { return std::isfinite(glm::length(point.position)); };
        if (!std::ranges::all_of(lastShape_.points, isSound)) entry.head.Fail("two of its rings or corners coincide");
        whole_.Append(lastShape_);
    } catch (const std::invalid_argument& error) {
        entry.head.Fail(error.what());
    }

    void ReadColours(SourceLine& line) {
        while (!line.AtEnd()) {
            const std::string name = line.Word();
            bench_.palette[name] = bench_.ReadColour(line);
        }
    }

    void ReadScale(SourceLine& line) {
        const float first = line.Number();
        // One number scales all axes alike; otherwise three are needed. The braces matter: they
        // make the numbers be read from left to right, which parentheses would not.
        bench_.scale = line.AtEnd() ? Vec3(first) : Vec3{first, line.Number(), line.Number()};
    }

    Workbench bench_;
    Surface whole_;
    // The latest loft, tube or plate, kept apart from the whole as the canvas for paint.
    Surface lastShape_;
    int coats_ = 0;
};

}  // namespace

Body BuildBody(const std::filesystem::path& folder) {
    BodyReader reader;
    reader.Read(folder / "body.txt", 0);
    return reader.Finish();
}

}  // namespace thornveil::bake
