#include "engine/render/drawer.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/gl/backdrop_cache.hpp"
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
    BackdropCache backdrop{device};
};

Drawer::Drawer() : passes_(std::make_unique<Passes>()) {
    Graphics::Current().hasDrawer = true;
}

Drawer::~Drawer() {
    Graphics::Current().hasDrawer = false;
}

void Drawer::Draw(const Texture* target) {
    passTimes_.clear();
    if (timingPasses_) {
        Finish();
        lapStart_ = std::chrono::steady_clock::now();
    }
    passes_->device.BeginFrame();

    const Camera* camera = Camera::Main();
    const Color background = camera ? camera->backgroundColor : kBlack;
    Collect(camera ? camera->GetView() : View{Mat4(0), Screen::Size()});
    passes_->figures.Plan(list_);
    Lap("collect");
    // The pictures decode while the driver builds its code for new shaders.
    DecodeShownTextures();
    PrepareNewAssets(target);
    Lap("prepare");
    passes_->device.FinishDecoding();
    Lap("decode");
    const int warmUpCalls = passes_->device.DrawCalls();

    if (camera && camera->targetTexture) DrawWorld(camera->targetTexture.get(), background);
    if (Graphics::Current().qualityLevel == Graphics::kPixelQuality) {
        DrawWorldCoarsely(target, background);
    } else {
        DrawWorld(target, background);
    }
    passes_->quads.Draw(list_.sharpInterface);
    Lap("interface");
    passes_->quads.Draw(list_.overlay);
    Lap("overlay");

    drawCalls_ = passes_->device.DrawCalls() - warmUpCalls;
    Graphics::Current().renderers.ForEach([](Renderer& renderer) { renderer.ReportVisibility(); });
}

std::size_t Drawer::TextureBytes() const {
    return passes_->device.TextureBytes();
}

void Drawer::Finish() {
    glFinish();
}

void Drawer::Lap(const char* pass) {
    if (!timingPasses_) return;
    Finish();
    const auto now = std::chrono::steady_clock::now();
    passTimes_.push_back({pass, std::chrono::duration<double, std::milli>(now - lapStart_).count()});
    lapStart_ = now;
}

Picture Drawer::Read(const Texture& target) {
    Picture picture = Picture::Blank(target.Width(), target.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, passes_->device.CopyOf(target).Framebuffer());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    return picture;
}

/// A driver builds its code for a shader and a kind of texture at their first draw, which takes longer than a frame.
/// So each is drawn once soon after it is loaded, on a surface that is then cleared, and not at the first blow. A
/// picture's own file waits until a frame shows it (`DecodeShownTextures`): one kept for a screen that may never open
/// costs neither the time to decode it nor its memory. The very first frame waits for none of this, so that the window
/// shows the game at once: what it draws is built as it draws it, and the rest from the next frame on.
void Drawer::PrepareNewAssets(const Texture* target) {
    const auto loaded = std::span(Graphics::Current().loadedMaterials).subspan(loadedMaterials_);
    unbuilt_.insert(unbuilt_.end(), loaded.begin(), loaded.end());
    loadedMaterials_ += loaded.size();
    if (!std::exchange(drewOnce_, true)) return;
    const std::vector<std::shared_ptr<const Material>> materials = TakeMaterialsToBuild();
    if (kindsReady_ && materials.empty()) return;

    QuadLayer samples;
    samples.Begin(View::Flat(Screen::Size()));
    const auto speck = UprightQuad({Vec2(0), Vec2(2)}, kWholeTexture);
    if (unbuilt_.empty() && !std::exchange(kindsReady_, true)) {
        for (const auto& kind : passes_->device.TextureKinds()) samples.Add({.texture = kind}, speck);
    }
    for (const auto& material : materials) {
        if (material->MeshShader()) passes_->figures.WarmUp(*material);
        samples.Add({material, material->MeshShader() ? passes_->figures.Atlas() : nullptr}, speck);
    }
    passes_->quads.Begin(target, kBlack);
    passes_->quads.Draw(samples);
}

/// The first frame of a screen, such as the title, builds only what it draws, while its pictures decode; the rest waits
/// for the next frame, so that the screen shows, and answers, sooner.
std::vector<std::shared_ptr<const Material>> Drawer::TakeMaterialsToBuild() {
    if (unbuilt_.empty()) return {};
    std::vector<const Material*> shown;
    for (const QuadLayer* layer : {&list_.world, &list_.postEffects, &list_.sharpInterface, &list_.overlay}) {
        layer->CollectMaterials(shown);
    }
    for (const Figure& figure : list_.figures) {
        for (const FigurePart& part : figure.parts) shown.push_back(part.material.get());
    }
    std::ranges::sort(shown);
    std::vector<std::shared_ptr<const Material>> now, later;
    for (auto& material : unbuilt_) {
        (std::ranges::binary_search(shown, material.get()) ? now : later).push_back(std::move(material));
    }
    unbuilt_.clear();
    if (now.empty()) return later;
    unbuilt_ = std::move(later);
    return now;
}

/// Those that first show in this frame are decoded side by side before any is drawn.
void Drawer::DecodeShownTextures() {
    std::vector<std::shared_ptr<const Texture>> shown;
    for (const QuadLayer* layer : {&list_.world, &list_.postEffects, &list_.sharpInterface, &list_.overlay}) {
        layer->CollectTextures(shown);
    }
    std::ranges::sort(shown);
    shown.erase(std::ranges::unique(shown).begin(), shown.end());
    passes_->device.StartDecoding(shown);
}

void Drawer::Collect(const View& view) {
    Graphics& graphics = Graphics::Current();
    list_.Begin(view);
    graphics.renderers.ForEach([this](Renderer& renderer) { renderer.Collect(list_); });
    graphics.volumes.ForEach([this](const Volume& volume) { volume.Submit(list_); });
    graphics.collect.Raise(list_);
}

void Drawer::DrawWorld(const Texture* target, Color background) {
    auto& [device, figures, quads, backdrop] = *passes_;
    const std::vector<QuadLayer::Batch> batches = list_.world.Batches();
    const auto firstFigure =
        std::ranges::find_if(batches, [&](auto& batch) { return figures.IsNeededBy(batch.paint); });
    const auto firstChanging =
        batches.begin() + static_cast<std::ptrdiff_t>(backdrop.Keepable({batches.begin(), firstFigure}));

    // The backdrop goes first, so that the driver fills it in while this thread works on the figures' triangles.
    backdrop.Draw(quads, target, background, list_.world, {batches.begin(), firstChanging});
    Lap("far_backdrop");
    quads.Draw(list_.world, {firstChanging, firstFigure});
    Lap("backdrop");
    figures.Draw(list_);
    Lap("figures");
    quads.Resume();
    quads.Draw(list_.world, {firstFigure, batches.end()});
    Lap("foreground");
    quads.Draw(list_.postEffects);
    Lap("post_effects");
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
    Lap("enlarge");
}

}  // namespace thornveil
