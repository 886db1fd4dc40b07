/*
 * Picks a random take from the list that matches a swing or the answer to a blow.
 */
#include "game/combat/audio_clip_list.hpp"

#include "game/data/random_picks.hpp"

namespace thornveil {

AudioClipPtr AudioClipList::GetClip() const {
    return Extend_C::GetRandomValues(攻击音效);
}

AudioClipPtr AudioClipList::GetClip(HitType type) const {
    switch (type) {
        case HitType::击中: return Extend_C::GetRandomValues(击中音效);
        case HitType::格挡: return Extend_C::GetRandomValues(格挡音效);
        case HitType::破招: return Extend_C::GetRandomValues(破招音效);
        case HitType::招架: return Extend_C::GetRandomValues(招架音效);
        // Answers without a list of their own, such as `空`, end here, so callers must be ready for
        // null.
        default: return nullptr;
    }
}

}  // namespace thornveil
