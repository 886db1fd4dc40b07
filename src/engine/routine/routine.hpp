#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/handle.hpp"

namespace thornveil {

class Fiber;

/// Behaviour over time, written as a coroutine. It does nothing until it is started (`Component::StartRoutine`) or
/// awaited by another routine, which then resumes in the step in which this one ends. A child that ends without ever
/// waiting costs its parent one frame, so no loop can spin. An exception is logged and ends only the routine it is in.
///
/// Take parameters by value, and never write a capturing lambda as a coroutine: neither outlives the first wait.
/// A routine that is a member of something `Tracked`, or whose first parameter is a reference to one, belongs to it:
/// it is stopped when that thing is gone, whoever started it. It may take nothing else tracked by reference, and no
/// raw pointer to anything: a routine that is waiting cannot tell when those go. Either fails to compile. What two
/// routines share is shared-owned, and whatever is tracked goes by `Ref`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// No routine. Awaiting it waits one frame.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }
    explicit operator bool() const { return static_cast<bool>(frame_); }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame parent) const;
    void await_resume() const {}

private:
    friend class Fiber;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// A pointer to an object, which may dangle; pointers to functions never do.
template <class T>
concept IsRawPointer = std::is_pointer_v<T> && std::is_object_v<std::remove_pointer_t<T>>;
template <class T>
concept IsTrackedOrRole = std::derived_from<T, Tracked> || std::is_polymorphic_v<T>;

struct Routine::promise_type {
    struct ReturnToParent {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
        void await_resume() const noexcept {}
    };

    promise_type() = default;
    /// Sees the parameters, with the object first for a member. A reference and a value look the same here, but
    /// nothing tracked can be copied, and a role is only ever played by something tracked.
    template <class First, class... Rest>
    explicit promise_type(const First& first, const Rest&...) {
        static_assert(!IsRawPointer<First> && (!IsRawPointer<Rest> && ...),
                      "A routine takes no raw pointer: pass a Ref, or something shared-owned");
        static_assert(std::derived_from<First, Tracked> || !std::is_polymorphic_v<First>,
                      "A routine belongs to something tracked, not to a role of it: take the object itself");
        static_assert((!IsTrackedOrRole<Rest> && ...),
                      "A routine takes nothing tracked by reference but its owner, first: pass a Ref");
        if constexpr (std::derived_from<First, Tracked>) self = first.Lifetime();
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToParent final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const noexcept;

    Fiber* fiber = nullptr;
    Frame parent;
    std::optional<Life> self;
    std::uint64_t waitsBeforeStart = 0;
};

}  // namespace thornveil
