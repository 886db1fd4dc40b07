/*
 * Gives each tracked object a numbered slot and a generation. `End` raises the slot's generation
 * before the slot is used again, so a `Life` from before differs from the next one there.
 */
#include "engine/core/handle.hpp"

#include <algorithm>

#include "engine/core/fault.hpp"

namespace thornveil {

Lives::Lives() : serial_(++madeCount_) {
    alive_.push_back(this);
}

Lives::~Lives() {
    // Erased by value, since tables need not go in the reverse order of their making.
    std::erase(alive_, this);
}

Lives& Lives::Current() {
    if (alive_.empty()) throw Fault("Something tracked was made outside a world");
    return *alive_.back();
}

Life Lives::Begin() {
    Life life;
    life.table_ = serial_;
    if (freeSlots_.empty()) {
        life.slot_ = static_cast<std::uint32_t>(generations_.size());
        generations_.push_back(1);
    } else {
        life.slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
    life.generation_ = generations_[life.slot_];
    return life;
}

void Lives::End(const Life& life) {
    // Ending a life twice would list its slot as free twice, and two objects would share it.
    if (!IsAlive(life)) return;
    // Past the last generation the count would come back to those that old handles hold.
    if (++generations_[life.slot_] != 0) freeSlots_.push_back(life.slot_);
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    if (Lives* table = Lives::Of(life_)) table->End(life_);
}

void ThrowEmptyRef() {
    throw Fault("Reached through a handle that is empty or whose object is gone");
}

}  // namespace thornveil
