#pragma once

#include <optional>
#include <set>
#include <string>

#include "game/combat/roles.hpp"

namespace thornveil {

/// A weapon, held or thrown: it is armed with an attack id and strikes each target once an arming.
class IAttackDetection {
public:
    static constexpr int kDisarm = 0;
    static constexpr float kCastRadius = 0.1f;

    virtual ~IAttackDetection() = default;

    int attributeID = 0;    ///< The attack id of the latest arming.
    std::string attackTag;  ///< Copied into every hit.

    /// Whether it is looking for targets.
    virtual bool isActive() const = 0;
    virtual bool enabled() const = 0;
    virtual void enabled(bool value) = 0;

    /// Judges one contact.
    virtual HitType HitTarger(const RayData& data) = 0;
    /// Arms with an attack id, or disarms; `play` sounds the swing.
    virtual void SetActive(int value, bool play) = 0;
    void Disarm() { SetActive(kDisarm, false); }

    /// A tagged target counts as struck already.
    void AddTag(int tagId) { H.insert(tagId); }
    void DeleteTag(int tagId) { H.erase(tagId); }
    void DeleteAllTag() { H.clear(); }

    /// Shows and sounds an answer at a point, turned by Euler angles.
    virtual void Hit_VFX(HitType type, Vec3 pos, Vec3 ang) = 0;

    template <class T>
    T* GetDetectionObject() {
        return dynamic_cast<T*>(this);
    }

protected:
    /// The record of a contact, or nothing when the target is missing, struck already, ignoring attacks or dead.
    /// The dead still get their one splash.
    std::optional<HitData_Wepon> Admit(IReceiveAttack* target, const RayData& data, Vec3 weaponPosition);
    /// Remembers the target of an answered blow and shows the answer `at` a point.
    void Settle(const HitData_Wepon& hit, HitType answer, Vec3 at);
    /// Where an answer to a blow that reached `target` at `point` along `ray` is shown: a thrown weapon shows it where
    /// it struck.
    virtual Vec3 Landing(HitType answer, IReceiveAttack& target, const RayData& ray, Vec3 point) const;

    std::set<int> H;    ///< The ids struck in this arming.
    std::set<int> H_W;  ///< The ids warned in this arming.
};

}  // namespace thornveil
