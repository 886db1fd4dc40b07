/*
 * Shows a tinted afterimage and fades it out. Both StartsClip overloads go through Show, which
 * resets the image and fills the animator's clip slots, and then start Main. Main waits for the
 * caller's routine, lingers, lowers the alpha in color and hides the image, while Pause may freeze
 * the pose beside it. Each new showing first stops the routines of the last.
 */
#include "game/combat/phantom.hpp"

#include "engine/render/trail_renderer.hpp"
#include "engine/scene/engine.hpp"
#include "game/combat/weapon_a.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/data/scene_helpers.hpp"

namespace thornveil {

namespace {

constexpr std::array clipsName{"Clip", "Clip_1", "Clip_2"};
constexpr float kBlackOpacityFactor = 1.5f;
constexpr float kLingerSeconds = 0.05f;
constexpr float kFadePerSecond = 0.5f;

}  // namespace

void Phantom::StartMethod() {
    CombatModule::StartMethod();
    trail_ = RefTo(Owner().RequireInChildren<TrailRenderer>());
    Weapon_A::DressTrail(*trail_, attackTaget);
    for (Renderer* renderer : Owner().GetAllInChildren<Renderer>()) renderers.emplace_back(*renderer);
    _animator->SetEnabled(true);
    // Comes after the renderers are gathered, since hiding paints them clear.
    Disappear();
}

void Phantom::StartsClip(const Clips& clips, Vec3 position, bool rigth, Color tint, float playtime, float endTime,
                         float weight, Routine enumerator) {
    // An empty clip list is refused before anything is reset, so a showing in progress runs on and
    // enumerator is not started.
    if (!Show(clips, position, rigth, tint, playtime, weight)) return;
    // Routines start after Show, whose reset would stop them.
    if (endTime != kNeverFreeze) StartRoutine(Pause(endTime));
    StartRoutine(Main(std::move(enumerator)));
}

void Phantom::StartsClip(const Clips& clips, Vec3 position, bool rigth, Color tint, float playtime,
                         const Clip* nextClip, float weight, Routine enumerator) {
    if (!Show(clips, position, rigth, tint, playtime, weight)) return;
    // Without a next clip the slot keeps its earlier override.
    if (nextClip) _animator->SetOverride("NextClip", nextClip->name);
    StartRoutine(Main(std::move(enumerator)));
}

void Phantom::Mirror(const CombatModule& fighter, Color tint, float endTime, Routine enumerator) {
    const auto [clips, weight] = Extend_C::GetCurrentAnimationClip(*fighter._animator);
    const float playtime = fighter._animator->Current().normalisedTime;
    StartsClip(clips, fighter.position(), fighter.direction_Right(), tint, playtime, endTime, weight,
               std::move(enumerator));
    // Copied after StartsClip, because the reset switches the trail off.
    trail_->emitting = fighter.Owner().RequireInChildren<TrailRenderer>().emitting;
}

void Phantom::Event(int value) {
    trail_->emitting = Weapon_A::Arms(value);
    AnimationEvent.Raise(value);
}

bool Phantom::Show(const Clips& clips, Vec3 position, bool rigth, Color tint, float playtime, float weight) {
    _animator->SetFloat("weight", weight);
    if (clips.empty()) {
        Log::Warning("Not Find AnimationClip!");
        return false;
    }
    Initialization(position, rigth, tint);
    // At most two clips are used: of three, the first two blend.
    if (clips.size() > 1) {
        FillSlot(clipsName[1], clips[0]);
        FillSlot(clipsName[2], clips[1]);
        _animator->Play("Animation Clips", Entry::Normalised(playtime));
    } else if (FillSlot(clipsName[0], clips[0])) {
        _animator->Play("Animation Clip", Entry::Normalised(playtime));
    }
    return true;
}

void Phantom::Initialization(Vec3 position, bool rigth, Color tint) {
    StopAllRoutines();  // Those of its last showing would freeze or fade this one early.
    trail_->emitting = false;
    // Cleared before the move, so the last showing's trail does not hang at the old place.
    trail_->Clear();
    _animator->SetBool("Next", false);
    _animator->SetFloat(AnimatorVocabulary::AttackSpeed, 1);
    // Pause may have left the animator switched off.
    _animator->SetEnabled(true);
    // Black starts at 0.35 * 1.5 = 0.525, other tints at 0.35. Main counts down from this value.
    color = tint.WithAlpha(tint == kBlack ? ExistenceTime * kBlackOpacityFactor : ExistenceTime);
    Paint(color);
    SetActive(true);
    Owner().SetPosition(position);
    direction_Right(rigth);
}

// An absent or zero-length clip is logged and leaves the slot's override unchanged.
bool Phantom::FillSlot(std::string_view slot, const Clip* clip) {
    if (!clip) {
        Log::Info("动画文件为空!");
    } else if (clip->length <= 0) {
        Log::Info("{}长度为零!", clip->name);
    } else {
        _animator->SetOverride(slot, clip->name);
        return true;
    }
    return false;
}

void Phantom::Disappear() {
    AnimationEvent.Clear();
    if (_rigidbody2D) _rigidbody2D->SetType(BodyType::Static);
    _animator->SetBool("Next", false);
    Paint(kClear);
    SetActive(false);
}

void Phantom::Paint(Color tint) {
    for (const auto& renderer : renderers) renderer->OwnMaterial().SetColor("_Color", tint);
}

Routine Phantom::Pause(float endTim) {
    // Checked once a frame, so the pose held is that of the first frame past endTim, not endTim
    // exactly.
    co_await FramesWhile([this, endTim] { return _animator->Current().normalisedTime <= endTim; });
    _animator->SetEnabled(false);
}

Routine Phantom::Main(Routine enumerator) {
    // The caller's routine sets how long the image keeps its full opacity.
    co_await enumerator;
    co_await Seconds(kLingerSeconds);
    // At 0.5 per second an alpha of 0.35 is gone in 0.7 seconds, and black's 0.525 in 1.05.
    while (color.a > 0) {
        color.a = MoveTowards(color.a, 0, kFadePerSecond * Time().DeltaTime());
        Paint(color);
        co_await NextFrame();
    }
    Disappear();
}

}  // namespace thornveil
