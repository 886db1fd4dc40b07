/*
 * Reads and writes attributes by enumerator, so that code such as a buff can work on one chosen at
 * run time. Values pass through as floats, whatever the field's own type, and an index that names
 * no attribute reads as 0 and writes nothing.
 */
#include "game/combat/attributes.hpp"

namespace thornveil {

float Attributes_Characters::operator[](AttributesType type) const {
    switch (type) {
        // The conversion to float is exact for whole numbers up to 16,777,216; larger ones may be
        // rounded.
        case AttributesType::ATK: return static_cast<float>(ATK);
        case AttributesType::DEF: return static_cast<float>(DEF);
        case AttributesType::MaxHP: return static_cast<float>(MaxHP);
        case AttributesType::MaxMP: return static_cast<float>(MaxMP);
        case AttributesType::AttackSpeed: return AttackSpeed;
        case AttributesType::MoveSpeed: return MoveSpeed;
    }
    return 0;
}

void Attributes_Characters::Set(AttributesType type, float value) {
    switch (type) {
        // The fraction is lost at each write, so small steps don't build up: adding 0.5 to 10
        // twice leaves 10.
        case AttributesType::ATK: ATK = static_cast<int>(value); break;
        case AttributesType::DEF: DEF = static_cast<int>(value); break;
        case AttributesType::MaxHP: MaxHP = static_cast<int>(value); break;
        case AttributesType::MaxMP: MaxMP = static_cast<int>(value); break;
        case AttributesType::AttackSpeed: AttackSpeed = value; break;
        case AttributesType::MoveSpeed: MoveSpeed = value; break;
    }
}

float Attributes_Player::operator[](AttributesPlayerType type) const {
    switch (type) {
        case AttributesPlayerType::DEF_D: return perfectDEF_D;
        case AttributesPlayerType::DEF_U: return perfectDEF_U;
        case AttributesPlayerType::Kill: return killLine;
    }
    return 0;
}

// These fields are all floats, so unlike the whole-number attributes above they keep their
// fractions.
void Attributes_Player::Set(AttributesPlayerType type, float value) {
    switch (type) {
        case AttributesPlayerType::DEF_D: perfectDEF_D = value; break;
        case AttributesPlayerType::DEF_U: perfectDEF_U = value; break;
        case AttributesPlayerType::Kill: killLine = value; break;
    }
}

}  // namespace thornveil
