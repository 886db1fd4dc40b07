#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace thornveil {

/// Says whether something still exists without touching its memory: the table that it took its slot from, the slot,
/// and the generation that the slot had then.
class Life {
public:
    /// False too once its table has ended: a handle may outlive its world, as one held by a process-wide event does.
    bool IsAlive() const;

private:
    friend class Lives;

    std::uint32_t table_ = 0;  ///< None.
    std::uint32_t slot_ = 0;
    std::uint16_t generation_ = 0;
};

/// The generation of every slot that something tracked can hold. The world owns one, and whatever is made while it
/// is the newest one alive takes a slot in it, so that each run starts with a fresh table.
///
/// A slot serves 65535 lives, one after another, and is then given up for good. That costs two bytes for every 65535
/// objects, and no handle can ever take a newer object for its own.
class Lives {
public:
    Lives();
    ~Lives();
    Lives(const Lives&) = delete;
    Lives& operator=(const Lives&) = delete;

    /// The newest table. Throws when there is none, as for something made outside a world.
    static Lives& Current();
    /// Null once the table that `life` came from has ended.
    static Lives* Of(const Life& life);

    Life Begin();
    /// Ends `life`, and with it every handle that holds it. Ending it again does nothing.
    void End(const Life& life);
    bool IsAlive(const Life& life) const {
        return life.generation_ != 0 && generations_[life.slot_] == life.generation_;
    }

private:
    /// The tables alive, oldest first. There is seldom more than one.
    static inline std::vector<Lives*> alive_;
    static inline std::uint32_t madeCount_ = 0;

    std::uint32_t serial_;
    std::vector<std::uint16_t> generations_;
    std::vector<std::uint32_t> freeSlots_;
};

inline Lives* Lives::Of(const Life& life) {
    for (auto table = alive_.rbegin(); table != alive_.rend(); ++table) {
        if ((*table)->serial_ == life.table_) return *table;
    }
    return nullptr;
}

inline bool Life::IsAlive() const {
    const Lives* table = Lives::Of(*this);
    return table && table->IsAlive(*this);
}

/// The base of whatever a `Ref` can point at and an event handler or routine can belong to.
class Tracked {
public:
    Tracked() : life_(Lives::Current().Begin()) {}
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

/// A handle that reads as empty once its object is gone. Whatever outlives a call keeps one of these, never a raw
/// pointer. It is made on purpose, from an object (`Ref<T>(object)`) or from a pointer that may be null (`RefTo`),
/// and never turns back into a pointer by itself: `Get` may be null, and reaching through an empty one throws.
/// `T` may be a role interface, as long as the object behind it is `Tracked`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T& object) : pointer_(&object), life_(dynamic_cast<const Tracked&>(object).Lifetime()) {}
    /// To a role of the same object, or to a base.
    template <class U>
        requires(std::convertible_to<U*, T*> && !std::same_as<U, T>)
    Ref(const Ref<U>& other) : pointer_(other.pointer_), life_(other.life_) {}

    /// Null once the object is gone.
    T* Get() const {
        // The analyser cannot see that a freed object's slot has moved on to another generation.
        return life_.IsAlive() ? pointer_ : nullptr;  // NOLINT(clang-analyzer-cplusplus.NewDelete)
    }
    explicit operator bool() const { return life_.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life_.IsAlive()) ThrowEmptyRef();
        return pointer_;
    }

    /// Handles are equal when they read the same: two to the same living object, or two empty ones.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Ref;

    T* pointer_ = nullptr;
    Life life_;
};

/// A handle to `object`, of its own type.
template <class T>
    requires(!std::is_pointer_v<T>)
Ref<T> RefTo(T& object) {
    return Ref<T>(object);
}
/// A handle to what `pointer` points at, or an empty one.
template <class T>
Ref<T> RefTo(T* pointer) {
    return pointer ? Ref<T>(*pointer) : Ref<T>();
}

}  // namespace thornveil
