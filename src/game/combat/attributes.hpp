#pragma once

namespace thornveil {

enum class AttributesType { ATK, DEF, MaxHP, MaxMP, AttackSpeed, MoveSpeed };

/// What every fighter is made of.
struct Attributes_Characters {
    int ATK = 0;
    int DEF = 0;
    int MaxHP = 0;
    int MaxMP = 0;          ///< The most endurance.
    float AttackSpeed = 0;  ///< Factor on the speed of attack animations.
    float MoveSpeed = 0;    ///< Units a second.

    /// 0 for an index that names no attribute.
    float operator[](AttributesType type) const;
    /// Whole-number attributes are truncated toward zero.
    void Set(AttributesType type, float value);
};

enum class AttributesPlayerType { DEF_D, DEF_U, Kill };

/// What only the hero has.
struct Attributes_Player {
    float perfectDEF_D = 0;  ///< Seconds of perfect defence after the guard is released.
    float perfectDEF_U = 0;  ///< Seconds of perfect defence after the guard is raised.
    float killLine = 0;  ///< A perfect guard finishes an attacker whose HP is at most this share of the hero's most.

    float operator[](AttributesPlayerType type) const;
    void Set(AttributesPlayerType type, float value);
};

/// A buff that changes attributes. Every before pass runs first; the after passes take their outcome as the base.
class IAttributesBuff {
public:
    virtual ~IAttributesBuff() = default;
    virtual void UpdateCharacterAttributes_Before(Attributes_Characters baseAttributes,
                                                  Attributes_Characters& attributes) = 0;
    virtual void UpdateCharacterAttributes_After(Attributes_Characters /*baseAttributes*/,
                                                 Attributes_Characters& /*attributes*/) {}
};

}  // namespace thornveil
