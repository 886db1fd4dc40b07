/*
 * Passes control between parent and child by returning the coroutine to run next, as the fiber
 * picks it, so long chains do not deepen the stack.
 */
#include "engine/routine/routine.hpp"

#include "engine/core/log.hpp"
#include "engine/routine/fiber.hpp"

namespace thornveil {

std::coroutine_handle<> Routine::await_suspend(Frame parent) const {
    return parent.promise().fiber->Enter(frame_);
}

std::coroutine_handle<> Routine::promise_type::ReturnToParent::await_suspend(Frame ended) const noexcept {
    return ended.promise().fiber->Leave();
}

void Routine::promise_type::unhandled_exception() const noexcept {
    // Returning normally takes the routine to its final suspend, so its parent goes on through
    // `Leave`.
    Log::CurrentException();
}

}  // namespace thornveil
