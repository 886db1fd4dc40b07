#include "engine/core/handle.hpp"

#include "engine/core/fault.hpp"

namespace thornveil {

Tracked::Tracked() {
    if (Life::freeSlots_.empty()) {
        life_.slot_ = static_cast<std::uint32_t>(Life::generations_.size());
        Life::generations_.push_back(1);
    } else {
        life_.slot_ = Life::freeSlots_.back();
        Life::freeSlots_.pop_back();
    }
    life_.generation_ = Life::generations_[life_.slot_];
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    if (!life_.IsAlive()) return;
    // A slot whose generations have run out is never handed out again.
    if (++Life::generations_[life_.slot_] != 0) Life::freeSlots_.push_back(life_.slot_);
}

void ThrowEmptyRef() {
    throw Fault("Reached through a handle that is empty or whose object is gone");
}

}  // namespace thornveil
