#include "engine/render/gl/figure_pass.hpp"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/graphics.hpp"

namespace thornveil {
namespace {

using MeshCorner = FigureGeometry::Vertex;

/// Holds a fight's figures at full detail, and one that fills the screen at nearly that.
constexpr float kAtlasTexelsPerPixel = 1.6f;
constexpr float kLargestAtlasSide = 4096;
/// How far a figure may reach in front of its root and behind it.
constexpr float kReachUnits = 8;
constexpr float kBleedTexels = 2;

/// The largest atlas for the screen, which the tiles are packed into.
Vec2 Room() {
    return glm::floor(glm::min(Screen::Size() * kAtlasTexelsPerPixel, kLargestAtlasSide));
}

/// The room's side halved while it still holds `reach`: a duel reaches a fifth of the room. Sampling a tile then gives
/// the same colours to the bit, as its coordinates over the side are only scaled by a power of two, and the side is a
/// power of two just when the room's is, which the driver builds its code for at the warm-up.
float Side(float room, float reach) {
    while (std::fmod(room, 2.0f) == 0 && room / 2 >= reach) room /= 2;
    return room;
}

/// What the atlas may grow to for a frame, smallest first: each side the room's, or that halved as `Side` halves it,
/// and no smaller than `kept`. Below the room the tiles keep clear of the edges by their bleed, so that the atlas that
/// `Side` makes for them is the size that they were laid out in.
std::vector<Vec2> AtlasSizes(Vec2 room, Vec2 kept) {
    const auto sides = [](float room, float kept) {
        std::vector<float> sides{room};
        while (std::fmod(sides.back(), 2.0f) == 0 && sides.back() / 2 >= std::max(kept, 1.0f)) {
            sides.push_back(sides.back() / 2);
        }
        return sides;
    };
    std::vector<Vec2> sizes;
    for (const float x : sides(room.x, kept.x)) {
        for (const float y : sides(room.y, kept.y)) {
            const Vec2 size(x, y);
            if (size != room) sizes.push_back(size - kBleedTexels);
        }
    }
    // Of those that are as large, the one halved alike both ways, as the room's own shape is the likeliest to hold
    // what comes next.
    std::ranges::sort(sizes, {}, [room](Vec2 size) {
        const Vec2 atlas = size + kBleedTexels, halvings = glm::log2(room / atlas);
        return std::pair(atlas.x * atlas.y, std::abs(halvings.x - halvings.y));
    });
    sizes.push_back(room);
    return sizes;
}

void Confine(const Rect& texels) {
    const glm::ivec2 corner(texels.min), size(texels.Size());
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

FigurePass::FigurePass(GlDevice& device)
    : device_(device),
      vertices_{{Attribute::Position, 3, offsetof(MeshCorner, position)},
                {Attribute::Color, 4, offsetof(MeshCorner, color)},
                {Attribute::Normal, 4, offsetof(MeshCorner, normal)}} {}

const std::shared_ptr<const Texture>& FigurePass::Atlas() {
    if (!atlas_) Reach(Vec2(0));
    return atlas_;
}

Vec2 FigurePass::Kept(Vec2 room) const {
    return atlas_ && room == room_ ? atlas_->Size() : Vec2(0);
}

void FigurePass::Reach(Vec2 texels) {
    const Vec2 room = Room();
    texels = glm::min(texels, room);
    const Vec2 kept = Kept(room);
    if (atlas_ && room == room_ && glm::all(glm::lessThanEqual(texels, kept))) return;

    const glm::ivec2 size(glm::max(Vec2(Side(room.x, texels.x), Side(room.y, texels.y)), kept));
    room_ = room;
    atlas_ = Texture::Blank(size.x, size.y);
    device_.CopyOf(*atlas_).AddDepth(size.x, size.y);
}

void FigurePass::Plan(DrawList& list) {
    tiles_.clear();
    used_ = {};
    // A screen with no figures keeps no atlas.
    if (list.figures.empty()) {
        atlas_.reset();
        return;
    }
    const Vec2 room = Room();
    tiles_ = PackFigures(list.figures, list.WorldView(), AtlasSizes(room, Kept(room)));
    for (const FigureTile& tile : tiles_) used_.Include(tile.texels.Grown(kBleedTexels).max);
    Reach(used_.max);
    // Of figures at one depth the oldest ends up in front: a fighter before his afterimages.
    for (std::size_t i = tiles_.size(); i-- > 0;) Place(list.figures[i], tiles_[i], list);
}

void FigurePass::Draw(const DrawList& list) {
    if (tiles_.empty()) return;
    Begin(used_);
    for (std::size_t i = 0; i < tiles_.size(); ++i) DrawFigure(list.figures[i], tiles_[i], list.WorldView());
    tiles_.clear();
}

void FigurePass::WarmUp(const Material& material) {
    Begin({Vec2(0), Vec2(2)});
    const std::array<MeshCorner, 3> corners{{{{-1, -1, 0}}, {{1, -1, 0}}, {{0, 1, 0}}}};
    vertices_.Upload(corners);
    device_.Use(*material.MeshShader(), material, nullptr, Mat4(1));
    device_.DrawTriangles(std::array{0u, 1u, 2u});
}

void FigurePass::Begin(const Rect& usedTexels) {
    glBindFramebuffer(GL_FRAMEBUFFER, device_.CopyOf(*Atlas()).Framebuffer());
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    Confine(usedTexels);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FigurePass::DrawFigure(const Figure& figure, const FigureTile& tile, const View& view) {
    const float distance = view.ToScreen(figure.position).z;
    const Mat4 toTile = glm::orthoLH_NO(tile.screen.min.x, tile.screen.max.x, tile.screen.min.y, tile.screen.max.y,
                                        distance - kReachUnits, distance + kReachUnits);
    Confine(tile.texels);
    for (const FigurePart& part : figure.parts) {
        geometry_.Build(part, view);
        vertices_.Upload(geometry_.Vertices());
        device_.Use(*part.material->MeshShader(), *part.material, nullptr, toTile);
        device_.DrawTriangles(geometry_.Indices());
    }
}

void FigurePass::Place(const Figure& figure, const FigureTile& tile, DrawList& list) {
    const float distance = list.WorldView().ToScreen(figure.position).z;
    const auto toTexels = [&](Vec2 pixel) {
        return tile.texels.min + (pixel - tile.screen.min) / tile.screen.Size() * tile.texels.Size();
    };

    // Only the parts that show anything, as the finishing shader costs the same on clear texels. The triangles are
    // built again when the tile is drawn, which takes less memory than keeping every figure's.
    TileCover cover(tile);
    for (const FigurePart& part : figure.parts) {
        geometry_.Build(part, list.WorldView());
        cover.Add(geometry_);
    }
    std::vector<Vertex> quads;
    for (const Rect& part : cover.Parts()) {
        const Vec2 low = toTexels(part.min), high = toTexels(part.max);
        const Rect uv{Vec2(low.x, high.y) / atlas_->Size(), Vec2(high.x, low.y) / atlas_->Size()};
        for (Vertex corner : UprightQuad(part, uv)) {
            corner.position = list.WorldView().ToWorld({Vec2(corner.position), distance});
            quads.push_back(corner);
        }
    }
    list.AddWorld({figure.Finish(), atlas_}, quads, figure.order, figure.position.z);
}

}  // namespace thornveil
