#include "engine/render/drawer.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/gl/figure_pass.hpp"
#include "engine/render/gl/quad_pass.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/volume.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {

struct Drawer::Passes {
    GlDevice device;
    FigurePass figures{device};
    QuadPass quads{device};
};

Drawer::Drawer() : passes_(std::make_unique<Passes>()) {
    Graphics::Current().hasDrawer = true;
}

Drawer::~Drawer() {
    Graphics::Current().hasDrawer = false;
}

void Drawer::Draw(const Texture* target) {
    PrepareNewAssets(target);
    passes_->device.BeginFrame();

    const Camera* camera = Camera::Main();
    const Color background = camera ? camera->backgroundColor : kBlack;
    Collect(camera ? camera->GetView() : View{Mat4(0), Screen::Size()});
    passes_->figures.Plan(list_);

    if (camera && camera->targetTexture) DrawWorld(camera->targetTexture.get(), background);
    if (Graphics::Current().qualityLevel == Graphics::kPixelQuality) {
        DrawWorldCoarsely(target, background);
    } else {
        DrawWorld(target, background);
    }
    passes_->quads.Draw(list_.sharpInterface);
    passes_->quads.Draw(list_.overlay);

    drawCalls_ = passes_->device.DrawCalls();
    Graphics::Current().renderers.ForEach([](Renderer& renderer) { renderer.ReportVisibility(); });
}

void Drawer::Finish() {
    glFinish();
}

Picture Drawer::Read(const Texture& target) {
    Picture picture = Picture::Blank(target.Width(), target.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, passes_->device.CopyOf(target).Framebuffer());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    return picture;
}

/// A driver builds its code for a shader and a kind of texture at their first draw, which takes longer than a frame.
/// So each is drawn once as soon as it is loaded, on a surface that is then cleared, and not at the first blow.
void Drawer::PrepareNewAssets(const Texture* target) {
    const Graphics& graphics = Graphics::Current();
    const auto textures = std::span(graphics.loadedTextures).subspan(readyTextures_);
    const auto materials = std::span(graphics.loadedMaterials).subspan(readyMaterials_);
    if (textures.empty() && materials.empty()) return;
    readyTextures_ += textures.size();
    readyMaterials_ += materials.size();
    passes_->device.Prepare(textures);

    QuadLayer samples;
    samples.Begin(View::Flat(Screen::Size()));
    const auto speck = UprightQuad({Vec2(0), Vec2(2)}, kWholeTexture);
    for (const auto& texture : textures) samples.Add({.texture = texture}, speck);
    for (const auto& material : materials) {
        if (material->MeshShader()) passes_->figures.WarmUp(*material);
        samples.Add({material, material->MeshShader() ? passes_->figures.Atlas() : nullptr}, speck);
    }
    passes_->quads.Begin(target, kBlack);
    passes_->quads.Draw(samples);
}

void Drawer::Collect(const View& view) {
    Graphics& graphics = Graphics::Current();
    list_.Begin(view);
    graphics.renderers.ForEach([this](Renderer& renderer) { renderer.Collect(list_); });
    graphics.volumes.ForEach([this](const Volume& volume) { volume.Submit(list_); });
    graphics.collect.Raise(list_);
}

void Drawer::DrawWorld(const Texture* target, Color background) {
    auto& [device, figures, quads] = *passes_;
    const std::vector<QuadLayer::Batch> batches = list_.world.Batches();
    const auto firstFigure =
        std::ranges::find_if(batches, [&](auto& batch) { return figures.IsNeededBy(batch.paint); });

    // The backdrop goes first, so that the driver fills it in while this thread works on the figures' triangles.
    quads.Begin(target, background);
    quads.Draw(list_.world, {batches.begin(), firstFigure});
    figures.Draw(list_);
    quads.Resume();
    quads.Draw(list_.world, {firstFigure, batches.end()});
    quads.Draw(list_.postEffects);
}

void Drawer::DrawWorldCoarsely(const Texture* target, Color background) {
    const auto enlarge = Resources::Load<Material>("Material/PixelWorld");
    const glm::ivec2 grid(PixelGrid(Screen::Size(), enlarge->GetFloat("_PixelSize")));
    if (!coarseWorld_ || coarseWorld_->Size() != Vec2(grid)) coarseWorld_ = Texture::Blank(grid.x, grid.y);
    DrawWorld(coarseWorld_.get(), background);

    QuadLayer enlarged;
    enlarged.Begin(View::Flat(Screen::Size()));
    enlarged.Add({enlarge, coarseWorld_}, UprightQuad(enlarged.GetView().Area(), kWholeTexture));
    passes_->quads.Begin(target, background);
    passes_->quads.Draw(enlarged);
}

}  // namespace thornveil
