#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace thornveil {

/// Says whether something still exists without touching its memory: a slot, and the generation it had then.
class Life {
public:
    bool IsAlive() const { return generation_ != 0 && generations_[slot_] == generation_; }

private:
    friend class Tracked;
    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<std::uint32_t> freeSlots_;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// The base of whatever a `Ref` can point at and an event handler or routine can belong to.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Life Lifetime() const { return life_; }

protected:
    /// Empties every handle now, ahead of the destructors.
    void Retire();

private:
    Life life_;
};

[[noreturn]] void ThrowEmptyRef();

/// A pointer that reads as null once its object is gone. Whatever outlives a call keeps one of these.
/// `T` may be a role interface, as long as the object behind it is `Tracked`. Reaching through an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer), life_(pointer ? LifeOf(*pointer) : Life()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_.IsAlive() ? pointer_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_.IsAlive()) ThrowEmptyRef();
        return pointer_;
    }

private:
    static Life LifeOf(T& target) { return dynamic_cast<const Tracked&>(target).Lifetime(); }

    T* pointer_ = nullptr;
    Life life_;
};

}  // namespace thornveil
