#pragma once

#include "engine/audio/audio_clip.hpp"
#include "game/combat/hit_type.hpp"

namespace thornveil {

/// The sounds of one weapon, a few takes of each.
struct AudioClipList {
    AudioClips 攻击音效;  ///< Swing.
    AudioClips 击中音效;  ///< Hit.
    AudioClips 格挡音效;  ///< Guarded.
    AudioClips 破招音效;  ///< Broken.
    AudioClips 招架音效;  ///< Parried.

    /// A random swing. Both give null when there is nothing to play.
    AudioClipPtr GetClip() const;
    AudioClipPtr GetClip(HitType type) const;
};

}  // namespace thornveil
