/*
 * Packs the visible areas of a picture into a smaller one, and writes and reads the layout that
 * says where each went. `Pack` finds the areas, `Place` tries several widths through
 * `PlaceWithin`, which fills in `storedAt`, and `Copy` then moves the pixels over. Each area takes
 * up a block with a gutter on all four sides, while `storedAt` names the corner of the area
 * itself, inside that gutter. `Parse` reads what `Text` writes and checks it against both
 * pictures.
 */
#include "engine/render/packing.hpp"

#include <algorithm>
#include <deque>
#include <limits>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/fault.hpp"
#include "engine/core/json.hpp"
#include "engine/render/coverage.hpp"
#include "engine/render/texture.hpp"

namespace thornveil {
namespace {

/// Linear filtering reads one pixel past the area that it draws.
constexpr int kGutter = 1;
constexpr float kMostKept = 0.9f;

// Edges that touch count as inside. A NaN fails its comparison, so a rectangle with one is never
// inside.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// The lowest place along the top of what is placed so far (`skyline`, a height for each column) where `width`
/// columns are free: its left column and the height there.
std::pair<int, int> Lowest(const std::vector<int>& skyline, int width) {
    std::pair<int, int> best{0, std::numeric_limits<int>::max()};
    std::deque<int> highest;  // Columns of the window whose heights fall from the front.
    // A sliding window maximum: the front of `highest` is the tallest column in the window, which
    // is the height a block there would rest on. With heights 3, 1, 1, 4 and a width of 2, the
    // windows rest at 3, 1 and 4, so the answer is column 1 at height 1.
    for (int column = 0; column < static_cast<int>(skyline.size()); ++column) {
        while (!highest.empty() && skyline[highest.back()] <= skyline[column]) highest.pop_back();
        highest.push_back(column);
        const int left = column - width + 1;
        if (highest.front() < left) highest.pop_front();
        // Strictly lower, so the leftmost of equal places wins. A `width` beyond the skyline would
        // leave `best` at its starting value; `Place` never goes below the widest block.
        if (left >= 0 && skyline[highest.front()] < best.second) best = {left, skyline[highest.front()]};
    }
    return best;
}

/// The tallest areas first, each as low as it goes, in a picture `width` wide. Says how high it is.
int PlaceWithin(int width, PackedLayout& layout) {
    std::vector<std::size_t> order(layout.areas.size());
    std::iota(order.begin(), order.end(), 0);
    const auto blockOf = [&](std::size_t i) { return glm::ivec2(layout.areas[i].Size()) + 2 * kGutter; };
    // Falling back on the index leaves no ties, so the same areas and width give the same layout
    // each time. `Place` relies on that when it repeats its best try.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        const glm::ivec2 first = blockOf(a), second = blockOf(b);
        if (first.y != second.y) return first.y > second.y;
        return first.x != second.x ? first.x > second.x : a < b;
    });

    std::vector<int> skyline(static_cast<std::size_t>(width), 0);
    layout.storedAt.resize(layout.areas.size());
    int height = 0;
    for (const std::size_t i : order) {
        const glm::ivec2 block = blockOf(i);
        const auto [left, top] = Lowest(skyline, block.x);
        // Columns that were lower than `top` are raised too, so a gap under a block is not filled
        // later.
        std::fill_n(skyline.begin() + left, block.x, top + block.y);
        layout.storedAt[i] = Vec2(left + kGutter, top + kGutter);
        height = std::max(height, top + block.y);
    }
    return height;
}

/// Tries a few widths, from that of the widest area to that of the whole picture, and keeps the smallest result. Says
/// how large the packed picture is.
Vec2 Place(PackedLayout& layout) {
    constexpr int kTries = 24;
    int narrowest = 0;
    for (const Rect& area : layout.areas) narrowest = std::max(narrowest, static_cast<int>(area.Size().x));
    narrowest += 2 * kGutter;
    const int widest = static_cast<int>(layout.size.x) + (2 * kGutter);

    glm::ivec2 best(0);
    for (int i = 0; i <= kTries; ++i) {
        // Integer steps that reach both ends: from 10 to 106, the tries are 10, 14, 18 and so on
        // up to 106.
        const int width = narrowest + ((widest - narrowest) * i / kTries);
        const int height = PlaceWithin(width, layout);
        // A width of zero marks that nothing was tried yet. The products are taken in 64 bits so
        // that large pictures do not overflow, and the narrower of two equal results stays.
        if (best.x == 0 || std::int64_t{width} * height < std::int64_t{best.x} * best.y) best = {width, height};
    }
    // The loop leaves `storedAt` as the last width had it, so the best one is placed again.
    PlaceWithin(best.x, layout);
    return Vec2(best);
}

// Copies the area and its gutter. Clamping repeats the edge pixel where the gutter leaves the
// source: for an area that starts at column 0 and is stored at 5, columns 4 and 5 both take source
// column 0.
void Copy(const Picture& from, const Rect& area, Vec2 storedAt, Picture& to) {
    const Vec2 block = area.Size() + Vec2(2 * kGutter);
    for (int y = 0; y < static_cast<int>(block.y); ++y) {
        const int fromY = std::clamp(static_cast<int>(area.min.y) - kGutter + y, 0, from.height - 1);
        const int toY = static_cast<int>(storedAt.y) - kGutter + y;
        for (int x = 0; x < static_cast<int>(block.x); ++x) {
            const int fromX = std::clamp(static_cast<int>(area.min.x) - kGutter + x, 0, from.width - 1);
            const int toX = static_cast<int>(storedAt.x) - kGutter + x;
            std::copy_n(&from.bytes[from.Offset(fromX, fromY)], Picture::kChannels, &to.bytes[to.Offset(toX, toY)]);
        }
    }
}

}  // namespace

PackedLayout PackedLayout::Parse(std::string_view text, const std::string& source, Vec2 packedSize) {
    const Json json = Json::Parse(text, source);
    PackedLayout layout{.size = json["size"].As<Vec2>()};
    constexpr float kLargestSide = 16384;
    const Vec2 size = layout.size;
    // Written as a negated "all hold" so that a NaN is turned down as well. The last test demands
    // whole numbers.
    if (!(glm::all(glm::greaterThanEqual(size, Vec2(1))) && glm::all(glm::lessThanEqual(size, Vec2(kLargestSide))) &&
          glm::floor(size) == size)) {
        throw AssetError(source + ": not the size of a picture");
    }
    const Rect whole{Vec2(0), layout.size};
    const Rect packed{Vec2(0), packedSize};
    for (const Json& entry : json["areas"].Items()) {
        const Vec4 corners = entry["area"].As<Vec4>();
        const Rect area{{corners.x, corners.y}, {corners.z, corners.w}};
        const Vec2 storedAt = entry["at"].As<Vec2>();
        // Grown by the gutter, since filtering reads there too: an area 10 wide stored at 1 spans
        // 0 to 12.
        const Rect stored{storedAt - Vec2(kGutter), storedAt + area.Size() + Vec2(kGutter)};
        if (area.IsEmpty() || !Inside(area, whole) || !Inside(stored, packed)) {
            throw AssetError(source + ": an area that does not fit its picture");
        }
        layout.areas.push_back(area);
        layout.storedAt.push_back(storedAt);
    }
    if (layout.areas.empty()) throw AssetError(source + ": no areas");
    return layout;
}

std::string PackedLayout::Text() const {
    std::string text = fmt::format("{{\"size\": [{}, {}], \"areas\": [", size.x, size.y);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const Rect& area = areas[i];
        text += fmt::format("{}\n  {{\"area\": [{}, {}, {}, {}], \"at\": [{}, {}]}}", i == 0 ? "" : ",", area.min.x,
                            area.min.y, area.max.x, area.max.y, storedAt[i].x, storedAt[i].y);
    }
    return text + "\n]}\n";
}

std::optional<PackedPicture> Pack(const Picture& picture) {
    if (WantsMipLevels(picture.width, picture.height)) return std::nullopt;
    PackedLayout layout{.size = Vec2(picture.width, picture.height), .areas = FindVisibleAreas(picture)};
    const Vec2 size = Place(layout);
    // A 100 by 100 picture that packs into 80 by 100 is kept packed; one that needs 95 by 100 is
    // not worth it.
    if (size.x * size.y > kMostKept * layout.size.x * layout.size.y) return std::nullopt;

    Picture packed = Picture::Blank(static_cast<int>(size.x), static_cast<int>(size.y));
    for (std::size_t i = 0; i < layout.areas.size(); ++i) Copy(picture, layout.areas[i], layout.storedAt[i], packed);
    return PackedPicture{std::move(packed), std::move(layout)};
}

}  // namespace thornveil
