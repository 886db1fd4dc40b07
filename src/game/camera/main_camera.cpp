/*
 * Moves the camera on two levels: the rig follows a target or glides to a point, while its child
 * is shaken, shifted or turned on its own. The motions are routines that advance step by step, and
 * one started on the same handle takes over from the last. Awake must have run before the static
 * calls, which reach the rig through the reference it stores.
 */
#include "game/camera/main_camera.hpp"

#include "game/data/geometry.hpp"
#include "game/data/settings_registry.hpp"

namespace thornveil {

namespace {

constexpr float kSlowestGlide = 2.5f;  // units a second
constexpr float kFastestGlide = 10;

float PlaneDistance(Vec3 a, Vec3 b) {
    return glm::distance(Vec2(a), Vec2(b));
}

}  // namespace

void Main_Camera::Awake() {
    _main() = RefTo(*this);
    _subObject = RefTo(Owner().Child(0));
    _camera = RefTo(_subObject->Get<Camera>());
    restPosition_ = _subObject->LocalPosition();
}

void Main_Camera::Start() {
    SettingsRegistry::BindingMusicVol(*_audioSource);
}

void Main_Camera::UpdateTarget(Object& target) {
    _target = RefTo(target);
    StartRoutine(thread_Move, Follow());
}

void Main_Camera::UpdateTarget(Vec3 point, std::function<void()> action) {
    StartRoutine(thread_Move, Glide(point, std::move(action)));
}

Routine Main_Camera::Follow() {
    while (_target) {
        Owner().SetPosition(Lerp(Owner().Position(), _target->Position(), speed * Time().fixedDeltaTime));
        co_await NextStep();
    }
}

Routine Main_Camera::Glide(Vec3 point, std::function<void()> action) {
    while (!Coincide(Owner().Position(), point)) {
        // The distance sets the pace within limits: 30 units away the rig moves at 10 a second, 4
        // away at 4, and 1 away at 2.5, so it does not slow to a crawl near the end.
        const float pace = std::clamp(PlaneDistance(Owner().Position(), point), kSlowestGlide, kFastestGlide);
        Owner().SetPosition(MoveTowards(Owner().Position(), point, pace * Time().fixedDeltaTime));
        co_await NextStep();
    }
    if (action) action();
}

void Main_Camera::Shake(Vec2 push, shakeMode mode) {
    Main_Camera& rig = *_main();
    switch (mode) {
        case shakeMode::Hit: return Shake(push, rig.shakeHit, false);
        case shakeMode::GetHurt: return Shake(push, rig.getHurt, false);
        case shakeMode::Parrying:
            // Measured from the resting place, unlike the other two, which add to the present
            // offset, so parries in quick succession do not carry the camera ever further out.
            const Vec3 point = rig.shakeParrying.GetPoint(basePosition(), Vec3(push, 0));
            return rig.StartRoutine(rig.thread_shake, rig.ShakeTo(point, rig.shakeParrying, true));
    }
    rig.thread_shake.Stop();
}

void Main_Camera::Shake(Vec2 push, ShakeData data, bool widen) {
    Main_Camera& rig = *_main();
    const Vec3 point = data.GetPoint(subObject().LocalPosition(), Vec3(push, 0));
    rig.StartRoutine(rig.thread_shake, rig.ShakeTo(point, data, widen));
}

Routine Main_Camera::ShakeTo(Vec3 point, ShakeData data, bool widen) {
    // Easing alone would never arrive; the straight step on top of it does.
    const auto approach = [&](Vec3 goal, float easeRate) {
        const float step = Time().fixedDeltaTime;
        const Vec3 eased = Lerp(_subObject->LocalPosition(), goal, easeRate * step);
        _subObject->SetLocalPosition(MoveTowards(eased, goal, data.Speed * step));
        return PlaneDistance(_subObject->LocalPosition(), goal);
    };
    float& fieldOfView = _camera->fieldOfView;

    for (float left = PlaneDistance(_subObject->LocalPosition(), point); left != 0;) {
        left = approach(point, data.RecoverySpeed);
        // Dividing by Speed undoes the scaling of the push. With the parrying data, 0.2 units left
        // give 0.25 degrees, while 0.4 would give 0.5 but are capped at 0.375; the zoom reaches
        // zero on arrival.
        const float zoom = std::clamp(left / data.Speed * data.Enlarge, 0.0f, 1.5f * data.Enlarge);
        fieldOfView = baseFieldOfView + (widen ? zoom : -zoom);
        co_await NextStep();
    }
    for (float left = approach(restPosition_, 0); left != 0;) {
        left = approach(restPosition_, data.RecoverySpeed * 0.5f);
        fieldOfView = MoveTowards(fieldOfView, baseFieldOfView, 2 * data.Enlarge * Time().fixedDeltaTime);
        co_await NextStep();
    }
    // The loop ends on position alone, so the zoom may still be short of its base.
    fieldOfView = baseFieldOfView;
}

void Main_Camera::SetColor(Color color, float time) {
    _main()->StartRoutine(_main()->thread_Color, _main()->FadeBackground(color, time));
}

Routine Main_Camera::FadeBackground(Color color, float time) {
    const Vec3 goal(color.r, color.g, color.b);
    for (; _camera->backgroundColor != color.WithAlpha(1); co_await NextFrame()) {
        Color& shown = _camera->backgroundColor;
        const Vec3 from(shown.r, shown.g, shown.b);
        // A colour change of length 1, such as black to pure red, takes the whole time given, and
        // a smaller one less. Zero time jumps to the goal and avoids the division.
        const Vec3 next = time > 0 ? MoveTowards(from, goal, Time().DeltaTime() / time) : goal;
        shown = {next.r, next.g, next.b, 1};
    }
}

void Main_Camera::SetPosition(Vec3 localPosition) {
    StartRoutine(MoveStraight(_subObject->LocalPosition(), localPosition, &Object::SetLocalPosition));
}

void Main_Camera::SetAngle(Vec3 localEuler) {
    StartRoutine(MoveStraight(_subObject->LocalEuler(), localEuler, &Object::SetLocalEuler));
}

Routine Main_Camera::MoveStraight(Vec3 from, Vec3 to, void (Object::*apply)(Vec3)) {
    // Each axis gets its own speed, so all arrive together: from (0, 0, 0) to (4, 2, 0) they run
    // at 4 and 2 a second.
    const Vec3 perSecond = glm::abs(to - from);
    for (Vec3 value = from; !Coincide(value, to); co_await NextFrame()) {
        Extend_C::MoveTowards(value, to, perSecond * Time().DeltaTime());
        ((*_subObject).*apply)(value);
    }
}

}  // namespace thornveil
