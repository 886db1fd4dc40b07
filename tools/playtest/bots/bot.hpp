#pragma once

#include <memory>
#include <string_view>

#include "engine/core/random.hpp"
#include "playtest/bots/hands.hpp"

namespace thornveil {
namespace ZavAI {
class ComBatAI_A;
}

namespace playtest {

/// Plays the hero through the keys. It draws from a generator of its own, never from the game's.
class Bot {
public:
    /// "idle", "masher", "skilled" or "random". Throws UsageError for any other name.
    static std::unique_ptr<Bot> Make(std::string_view name, std::uint64_t seed);
    explicit Bot(std::uint64_t seed) : random_(seed) {}
    virtual ~Bot() = default;

    /// Call it before each frame of a fight.
    void Play(const ZavAI::ComBatAI_A& opponent) {
        Decide(opponent);
        hands.Move();
    }

    Hands hands;

protected:
    virtual void Decide(const ZavAI::ComBatAI_A& /*opponent*/) {}

    Random random_;
};

}  // namespace playtest
}  // namespace thornveil
