#include "engine/physics/collider_shapes.hpp"
#include "game/combat/detection_ray.hpp"
#include "game/combat/weapon_a.hpp"
#include "game/data/geometry.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr float kStandstillSeconds = 0.05f;  // real
constexpr float kWindowSeconds = 0.5f;       // real
constexpr float kAttackerPace = 0.01f;       // of real time

/// One forewarning: the attacker is held almost still while the hero picks an answer. Everything of the attacker's
/// is kept by handle, because he may be gone before the window is over.
class Window {
public:
    Window(Main_Combat& hero, const HitData_Enemy& blow) : hero_(hero), value(blow) {
        const Object& attacker = *value.transform;
        if (const auto* weaponUser = attacker.Get<IWeaponUser>()) weapon_ = weaponUser->_weapon;
        // Of a sword and a shield, the armed one is the one to hold back.
        for (Weapon_A* held : attacker.GetAllInChildren<Weapon_A>()) {
            if (held->isActive()) weapon_ = RefTo(held);
        }
        if (const auto* blade = weapon_ ? weapon_->GetDetectionObject<Weapon_A>() : nullptr) {
            detectionObject = blade->colliders->vectors_Last;
        }
        animator = RefTo(attacker.GetInChildren<Animator>());
        rigidbady2D = RefTo(attacker.GetInChildren<Body>());
        B = RefTo(attacker.Get<Collider>());
    }

    static Routine Run(std::unique_ptr<Window> window) { co_await window->Open(); }

private:
    Routine Open() {
        const Vec2 v = rigidbady2D ? rigidbady2D->Velocity() : Vec2(0);
        LetAttackerMove(false);
        if (weapon_) weapon_->AddTag(hero_->id);

        hero_->inForewarning = true;
        Hud::UIEvent(kForewarningSound);
        hero_->STRLoss(std::trunc(static_cast<float>(hero_->MaxSTR()) * 0.25f), 1);
        buttons_ = Main::GetInput().Event_Button.Subscribe([this](Key key, const ActionContext& context) {
            if (context.phase == ActionPhase::Started) Answer(key);
        });

        // A curve left over from an earlier blow would start time again on the next frame.
        Main::InitializationTimeSpeed();
        Main::timeScale(0);
        co_await RealSeconds(kStandstillSeconds);
        if (!K) {  // An answer during the standstill has restored normal speed, and must keep it.
            Main::InitializationTimeSpeed();
            Main::CurvesTime(kWindowSeconds, true, Main::kForewarningCurve);
        }

        for (float x = kWindowSeconds; x > 0 && !K; co_await NextFrame()) {
            Creep(v, Time().UnscaledDeltaTime() * kAttackerPace);
            x -= Time().UnscaledDeltaTime();
        }
        LetAttackerMove(true);
        buttons_.Cancel();

        if (K == Key::A) {
            co_await FramesWhile([this] { return hero_->IsTag(Main::Dashing) || hero_->NextTag(Main::Dashing); });
            PassThroughAttacker(false);
        } else if (weapon_) {
            co_await NextFrame();
            ResumeBlow();
        }
        hero_->inForewarning = false;
    }

    void LetAttackerMove(bool free) const {
        if (rigidbady2D) rigidbady2D->simulated = free;
        if (animator) animator->SetEnabled(free);
    }

    void Creep(Vec2 velocity, float seconds) const {
        if (animator) animator->Advance(seconds);
        if (value.transform) value.transform->SetPosition(value.transform->Position() + Vec3(velocity * seconds, 0));
    }

    void PassThroughAttacker(bool pass) const {
        if (B && hero_->_collider) hero_->_collider->IgnoreCollision(*B, pass);
    }

    void Answer(Key key) {
        if (key != Key::C && key != Key::A) return;
        key == Key::C ? Parry() : Evade();
        Main::InitializationTimeSpeed();
        buttons_.Cancel();
        K = key;
    }

    void Parry() const {
        hero_->AddForece(*hero_->_rigidbody2D, 0.5f, !hero_->direction_Right(), Main_Combat::AddType::Defence);
        hero_->_animator->Play(hero::kStartGuard, Entry::Seconds(0.085f));
        hero_->defenceTime = 1;
    }

    void Evade() const {
        if (!hero_->StickAtRest() || value.isFlight) {
            hero_->FaceStick();
            hero_->Dodge(true);
        } else {
            hero_->BackDodge(value.position(), std::abs(value.position().x - hero_->position().x), true);
        }
        PassThroughAttacker(true);
        hero_->STRLoss(std::trunc(static_cast<float>(hero_->MaxSTR()) / 3.5f), 1.5f);
    }

    /// Lets the blow land after all, sweeping over everything that it has covered since the warning.
    void ResumeBlow() {
        if (!weapon_) return;
        weapon_->DeleteTag(hero_->id);
        if (const auto* blade = weapon_->GetDetectionObject<Weapon_A>()) {
            blade->colliders->UpdateRya(detectionObject, false);
        } else if (auto* dart = weapon_->GetDetectionObject<IProjectile>()) {
            const Vec3 from = value.hitData.position_Origina();
            const Vec3 to = value.transform->Position();
            dart->StartDetection({from, to - from}, glm::distance(Vec2(from), Vec2(to)), Extend_C::Angle(from, to),
                                 false);
        }
    }

    Ref<Main_Combat> hero_;
    HitData_Enemy value;
    Ref<IAttackDetection> weapon_;
    std::vector<Vec3> detectionObject;  ///< Where the blade's points were at the warning.
    Ref<Animator> animator;
    Ref<Body> rigidbady2D;
    Ref<Collider> B;
    std::optional<Key> K;  ///< The answer.
    Subscription buttons_;
};

}  // namespace

bool Main_Combat::Forewarning(const HitData_Enemy& value) {
    if (value.hitData.tag_HitTra() == "Wepon" || STR <= 0 || inForewarning || forewarning > 0) return true;

    const bool behind = direction_Right() == (value.transform->Position().x < position().x);
    const bool offGuard = IsTag(Main::GetHurt) || (IsTag(Main::Attack) && !_weapon->isActive());
    if (!behind && !offGuard) return true;

    StartRoutine(Window::Run(std::make_unique<Window>(*this, value)));
    return behind;
}

}  // namespace thornveil
