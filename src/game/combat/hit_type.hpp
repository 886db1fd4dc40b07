#pragma once

namespace thornveil {

/// The answer to every hit.
enum class HitType {
    空,    ///< None: no target, ignored, already struck, dead, or a warning only.
    击中,  ///< Hit.
    格挡,  ///< Guarded.
    破招,  ///< Broken: the blow or the guard.
    规避,  ///< Evaded.
    招架,  ///< Parried.
};

/// Whether the blow met something, a body or a blade, and so deserves sparks and a sound.
constexpr bool MadeContact(HitType result) {
    return result != HitType::空 && result != HitType::规避;
}

}  // namespace thornveil
