// Compiled on its own by CTest, once as it stands and once for each `REFUSED` case, which must fail with its message.
#include <memory>

#include "engine/routine/waits.hpp"

namespace thornveil {

struct Role {
    virtual ~Role() = default;
};
struct Thing final : Tracked, Role {
    Routine WithValues(int count, Ref<Thing> other, std::shared_ptr<float> shared, void (*call)());
#if REFUSED == 3
    Routine WithAnotherByReference(Thing& other);
#endif
};

Routine Thing::WithValues(int count, Ref<Thing> other, std::shared_ptr<float> shared, void (*call)()) {
    co_await NextFrame();
    (void)count;
    (void)other;
    (void)shared;
    (void)call;
}

// A free routine that belongs to its first parameter.
Routine Belonging(Thing& owner, Ref<Role> role) {
    co_await NextFrame();
    (void)owner;
    (void)role;
}

#if REFUSED == 1
Routine WithAPointerToSomethingTracked(Thing* thing) {
    co_await NextFrame();
    (void)thing;
}
#elif REFUSED == 2
Routine WithAPointerToAValue(float* value) {
    co_await NextFrame();
    (void)value;
}
#elif REFUSED == 3
Routine Thing::WithAnotherByReference(Thing& other) {
    co_await NextFrame();
    (void)other;
}
#elif REFUSED == 4
Routine WithARoleByReference(Thing& owner, const Role& role) {
    co_await NextFrame();
    (void)owner;
    (void)role;
}
#elif REFUSED == 5
Routine BelongingToARole(Role& role) {
    co_await NextFrame();
    (void)role;
}
#endif

}  // namespace thornveil
