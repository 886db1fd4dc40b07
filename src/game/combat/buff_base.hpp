#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.hpp"

namespace thornveil {

class CombatModule;

enum class BuffState { Start, End };

/// Something that stays on one fighter for a while. Make it with `std::make_shared`: the fighter shares it while it
/// is bound. A buff is bound at most once.
class BuffBase : public Tracked, public std::enable_shared_from_this<BuffBase> {
public:
    using Callback = std::function<void(BuffState)>;
    static constexpr float kUnlimited = -1;

    bool enable = false;  ///< Ticks pass it by while this is off.
    bool onBinding = false;
    Ref<CombatModule> _target;
    float durationTime = kUnlimited;  ///< Seconds.
    float remainingTime = 0;

    virtual int id() const { return 0; }

    /// `action` hears of the start and the end. With no target the buff is spent at once, and it hears only the end.
    virtual void BindingBuff(CombatModule* target, Callback action = {});
    /// A limited buff only counts down; an unlimited one gets `OnUpdate`.
    void Update(float deltaTime);
    /// Does nothing when the buff is not bound.
    void UnBindingBuff();
    virtual void Dispose();

protected:
    BuffBase() = default;

    virtual void OnStart() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    /// The buff has already left its fighter's list.
    virtual void OnEnd() {}

private:
    Event<BuffState> BuffEvent;
    bool disposedValue = false;
};

}  // namespace thornveil
