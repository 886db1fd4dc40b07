#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/handle.hpp"

namespace thornveil {

class Fiber;

/// Behaviour over time, written as a coroutine. It does nothing until it is started (`Component::StartRoutine`) or
/// awaited by another routine, which then resumes in the step in which this one ends. A child that ends without ever
/// waiting costs its parent one frame, so no loop can spin. An exception is logged and ends only the routine it is in.
///
/// Take parameters by value, and never write a capturing lambda as a coroutine: neither outlives the first wait.
/// A routine that is a member of something `Tracked` is stopped when that thing is gone, whoever started it.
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

struct Routine::promise_type {
    struct ReturnToParent {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
        void await_resume() const noexcept {}
    };

    promise_type() = default;
    template <std::derived_from<Tracked> Self, class... Rest>
    explicit promise_type(const Self& owner, const Rest&...) : self(owner.Lifetime()) {}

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
