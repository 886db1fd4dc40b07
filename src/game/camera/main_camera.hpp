#pragma once

#include <functional>

#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/volume.hpp"
#include "game/camera/shake_data.hpp"

namespace thornveil {

/// The camera rig. The rig follows the hero or glides to a point; its first child holds the camera and is displaced
/// to shake. It also plays the music.
class Main_Camera : public Component {
public:
    static constexpr float baseFieldOfView = 10;  ///< Degrees.
    static constexpr float speed = 5;             ///< The rate at which the rig closes on what it follows.

    /// The places in `audioClips_BGM`.
    static constexpr int kCampMusic = 0;
    static constexpr int kDuelMusic = 1;
    static constexpr int kEncounterMusic = 2;

    Ref<AudioSource> _audioSource;  ///< The music. Every cross-fade makes a new one.
    AudioClips audioClips_BGM;
    ShakeData shakeParrying{0.25f, 0.2f, 10};
    ShakeData shakeHit{0.06f, 0.12f, 15};
    ShakeData getHurt{0.1f, 0.15f, 15};
    Ref<Camera> _camera;
    Ref<Object> _target;
    Ref<Volume> _FVX_volume;

    static Ref<Main_Camera>& _main() { return RunState<Ref<Main_Camera>>(); }
    /// The child that holds the camera.
    static Object& subObject() { return *_main()->_subObject; }
    /// Where that child rests.
    static Vec3 basePosition() { return _main()->restPosition_; }

    /// Follows `target` until told otherwise.
    void UpdateTarget(Object& target);
    /// Glides to a point and runs `action` there.
    void UpdateTarget(Vec3 point, std::function<void()> action = {});

    /// A new shake takes over from wherever the last one has left the camera.
    static void Shake(Vec2 push, shakeMode mode);
    static void Shake(Vec2 push, ShakeData data, bool widen);

    /// Cross-fades to a piece of music, in real time. An index past the last piece fades the music out.
    static void SwitchingBGM(int index, float time);

    /// Fades the background to an opaque colour.
    static void SetColor(Color color, float time);
    /// These two move the camera on its rig, in a straight line over one second.
    void SetPosition(Vec3 localPosition);
    void SetAngle(Vec3 localEuler);

    void Awake() override;
    void Start() override;

private:
    Routine Follow();
    Routine Glide(Vec3 point, std::function<void()> action);
    Routine ShakeTo(Vec3 point, ShakeData data, bool widen);
    Routine FadeMusicOut(float time);
    Routine CrossFadeMusic(AudioClipPtr clip, float time);
    Routine FadeBackground(Color color, float time);
    Routine MoveStraight(Vec3 from, Vec3 to, void (Object::*apply)(Vec3));

    Ref<Object> _subObject;
    Vec3 restPosition_{0, 2.5f, -60};
    RoutineHandle thread_Move;
    RoutineHandle thread_shake;
    RoutineHandle thread_Color;
};

}  // namespace thornveil
