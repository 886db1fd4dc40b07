#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"

namespace thornveil {

/// One handler's place in an event.
class EventSlot {
public:
    virtual ~EventSlot() = default;

    bool IsLive() const { return !cancelled_ && (!owner_ || owner_->IsAlive()); }
    void BelongTo(Life owner) { owner_ = owner; }
    void Cancel() {
        cancelled_ = true;
        if (callDepth_ == 0) DropHandler();
    }

protected:
    /// Keeps a handler that cancels itself in one piece until it returns.
    class CallScope {
    public:
        explicit CallScope(EventSlot& slot) : slot_(slot) { ++slot_.callDepth_; }
        ~CallScope() {
            if (--slot_.callDepth_ == 0 && slot_.cancelled_) slot_.DropHandler();
        }

    private:
        EventSlot& slot_;
    };

private:
    virtual void DropHandler() = 0;

    std::optional<Life> owner_;
    int callDepth_ = 0;
    bool cancelled_ = false;
};

/// Keeps a handler subscribed until it is cancelled, replaced or goes out of scope. May outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<EventSlot> slot) : slot_(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        const Subscription replaced(std::exchange(slot_, std::move(other.slot_)));
        return *this;
    }
    ~Subscription() { Cancel(); }

    /// Safe from inside the handler itself.
    void Cancel() {
        if (const auto slot = std::exchange(slot_, {}).lock()) slot->Cancel();
    }
    bool IsActive() const {
        const auto slot = slot_.lock();
        return slot && slot->IsLive();
    }

private:
    std::weak_ptr<EventSlot> slot_;
};

/// Runs its handlers in subscription order, over a snapshot: one added during a raise waits for the next, one
/// cancelled during a raise is skipped. A handler may destroy the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) { return Subscription(Append(std::move(handler))); }
    /// Subscribes for as long as `owner` exists.
    void Subscribe(const Tracked& owner, Handler handler) { Append(std::move(handler))->BelongTo(owner.Lifetime()); }

    void Raise(Args... args) const { Run(slots_, args...); }

    /// Raises the event, whenever it is called, for the handlers that it has now. It may outlive the event.
    Handler Deferred() const {
        return [snapshot = slots_](Args... args) { Run(snapshot, args...); };
    }

    /// Drops every handler.
    void Clear() {
        if (const auto dropped = std::exchange(slots_, nullptr)) {
            for (const auto& slot : *dropped) slot->Cancel();
        }
    }

    int HandlerCount() const {
        int count = 0;
        if (slots_) {
            for (const auto& slot : *slots_) count += slot->IsLive() ? 1 : 0;
        }
        return count;
    }

private:
    class Slot final : public EventSlot {
    public:
        explicit Slot(Handler handler) : handler_(std::move(handler)) {}
        void Call(Args&... args) {
            const CallScope scope(*this);
            handler_(args...);
        }

    private:
        void DropHandler() override { const Handler dropped = std::exchange(handler_, nullptr); }
        Handler handler_;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the snapshot.
    static void Run(std::shared_ptr<const Slots> snapshot, Args&... args) {
        if (!snapshot) return;
        for (const auto& slot : *snapshot) {
            if (slot->IsLive()) slot->Call(args...);
        }
    }

    /// The list is copied on write, so that a raise takes its snapshot without allocating.
    std::shared_ptr<Slot> Append(Handler handler) {
        auto next = std::make_shared<Slots>();
        if (slots_) {
            for (const auto& slot : *slots_) {
                if (slot->IsLive()) next->push_back(slot);
            }
        }
        auto slot = next->emplace_back(std::make_shared<Slot>(std::move(handler)));
        slots_ = std::move(next);
        return slot;
    }

    std::shared_ptr<const Slots> slots_;
};

}  // namespace thornveil
