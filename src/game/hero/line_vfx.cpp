/*
 * Draws a flash as one routine that waits, sweeps the line's tip from end to end, fades the line
 * and destroys its object, reporting each stage to the callback. The routine shares ownership of
 * the flash, so the caller may drop the returned pointer without cutting the effect short.
 */
#include "game/hero/line_vfx.hpp"

#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/engine.hpp"
#include "game/data/time_scale_service.hpp"

namespace thornveil {

namespace {

constexpr float kOverhang = 2;  // units beyond each end
const Vec3 kTowardCamera{0, 0, -2};
constexpr float kFadeSeconds = 0.3f;
constexpr int kSortingOrder = 999;

}  // namespace

std::shared_ptr<LineVFX> LineVFX::Make(Callback callback, Vec3 start, Vec3 end, float wait, float width) {
    auto flash = std::make_shared<LineVFX>(start);
    flash->end = end;
    TimeScaleService::ExecuteAction(Flash(flash, std::move(callback), wait, width));
    return flash;
}

Routine LineVFX::Flash(std::shared_ptr<LineVFX> flash, Callback callback, float wait, float width) {
    const Ref<LineRenderer> line = RefTo(NewObject("线特效").Add<LineRenderer>());  // "Line effect".
    line->width = width;
    line->SetMaterial("Material/Linevfx");
    if (callback) callback(Stage::Made);

    co_await RealSeconds(wait);
    if (callback) callback(Stage::Sweeping);
    line->OwnMaterial().SetColor("_Color", flash->color);

    // Both ends are pushed outward: a flash from x = 0 to x = 10 is drawn from -2 to 12.
    const Vec3 overhang = Normalized(flash->start - flash->end) * kOverhang;
    const Vec3 from = flash->start + overhang + kTowardCamera;
    const Vec3 to = flash->end - overhang + kTowardCamera;
    for (Vec3 tip = from; !Coincide(tip, to); co_await NextFrame()) {
        // The step is a share of the whole length, so the sweep takes `lineTime` however long the
        // line is.
        tip = MoveTowards(tip, to, glm::distance(from, to) * Time().DeltaTime() / flash->lineTime);
        line->positions = {from, tip};
    }

    line->sortingOrder = kSortingOrder;
    // `color` is a reference, so the fade uses up the flash's own alpha. The last step may go
    // below zero, hence the clamp.
    for (Color& color = flash->color; color.a > 0; co_await NextFrame()) {
        color.a -= Time().DeltaTime() / kFadeSeconds;
        line->OwnMaterial().SetColor("_Color", color.WithAlpha(std::max(color.a, 0.0f)));
    }

    Destroy(line->Owner());
    if (callback) callback(Stage::Gone);
    flash->Dispose();
}

}  // namespace thornveil
