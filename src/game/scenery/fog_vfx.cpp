/*
 * Start wraps each child in a Data_vfx, and FollowHero then gives every layer's material the
 * mask's texture once and its size, turn and place on each frame. The patch is an object of its
 * own that is moved to the hero, while the shader gets its place relative to each layer.
 */
#include "game/scenery/fog_vfx.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/waits.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

FogVFX::Data_vfx::Data_vfx(Object& layer) : transform(layer) {
    const Ref<Renderer> renderer = RefTo(layer.Get<Renderer>());
    // Layers differ in size and in where the mask lies on them, so each needs a material of its
    // own.
    renderer->OwnMaterial();
    _material = renderer->SharedMaterial();
    SetSize(layer.LocalScale());
}

void FogVFX::Data_vfx::SetSize(Vec2 scale) {
    transform->SetLocalScale({scale, 0});
    _vectorSize = scale * fogSize;
    _material->SetVector("_mainSize", {_vectorSize, 0, 0});
}

bool FogVFX::Data_vfx::Coincide(Vec2 pointA, Vec2 sizeA, Vec2 pointB, Vec2 sizeB) {
    // Centres 4 apart with widths 5 and 2 leave 4 - 3.5 = 0.5 between the edges, so they do not
    // overlap.
    const Vec2 gap = glm::abs(pointA - pointB) - (sizeA + sizeB) / 2.0f;
    return gap.x < 0 && gap.y < 0;
}

void FogVFX::Start() {
    for (Object* layer : Owner().Children()) _vfxs.emplace_back(*layer);
    if (target) StartRoutine(FollowHero());
}

Routine FogVFX::FollowHero() {
    const Vec4 outOfSight(100, 100, 0, 0);
    const Ref<SpriteRenderer> mask = RefTo(target->Get<SpriteRenderer>());
    for (const Data_vfx& layer : _vfxs) {
        layer._material->SetTexture("_maskTex", mask->sprite.texture);
        layer._material->SetVector("_maskPosition", outOfSight);
    }
    while (target) {
        PlaceMask();
        // Without a hero the patch stays where it was.
        if (Main::_main()) target->SetPosition(Main::Position());
        co_await NextFrame();
    }
}

void FogVFX::PlaceMask() {
    const Vec2 scale = target->LocalScale();
    target->SetLocalScale({scale, 0});
    for (const Data_vfx& layer : _vfxs) {
        layer._material->SetVector("_maskSize", {scale * maskSize, 0, 0});
        layer._material->SetFloat("_maskRotate", target->Euler().z);
        layer._material->SetVector("_maskPosition", {Vec2(target->Position() - layer.transform->Position()), 0, 0});
    }
}

}  // namespace thornveil
