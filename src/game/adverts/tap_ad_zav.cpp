/*
 * Guards the permission request with a flag of the run's state and keeps the advert count in the
 * key-value store.
 */
#include "game/adverts/tap_ad_zav.hpp"

#include <limits>

#include "engine/scene/engine.hpp"
#include "engine/storage/key_values.hpp"
#include "platform/platform.hpp"

namespace thornveil {

namespace {

constexpr const char* kPointsKey = "tapAdPoints";

}  // namespace

AdvertUser TapAD_Zav::TapAdData::User() const {
    return {.realAge = 18, .realSex = 0, .avatarSex = 0, .avatarLevel = Rng().Range(1, 5), .payedUserStatus = 1};
}

void TapAD_Zav::RequestPermissionIfNecessary() {
    // The exchange raises the flag as it reads it, so a second call finds it true and asks
    // nothing.
    if (!std::exchange(RunState<TapAD_Zav>().initialized_A, true)) Platform::Current().adverts->RequestPermissions();
}

int TapAD_Zav::tapAdPoints() {
    return KeyValues::GetInt(kPointsKey);
}

void TapAD_Zav::tapAdPoints(int value) {
    KeyValues::SetInt(kPointsKey, value);
}

void TapAD_Zav::AddPoint() {
    // Stays at the largest int, where one more would overflow.
    if (tapAdPoints() < std::numeric_limits<int>::max()) tapAdPoints(tapAdPoints() + 1);
}

}  // namespace thornveil
