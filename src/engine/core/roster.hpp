#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/handle.hpp"

namespace thornveil {

/// The things of one kind that a service visits, in the order they joined. They may join, leave or be destroyed at
/// any time, in the middle of a visit too; one that joins during a visit waits for the next.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (members_.size() == members_.capacity()) Compact();
        members_.emplace_back(member);
    }
    void Remove(const T& member) {
        for (Ref<T>& entry : members_) {
            if (entry.Get() == &member) entry = nullptr;
        }
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        bool hasGaps = false;
        {
            const VisitScope scope(visitDepth_);
            for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
                T* member = members_[i].Get();
                if (member) visit(*member);
                hasGaps |= member == nullptr;
            }
        }
        if (hasGaps) Compact();
    }

private:
    struct VisitScope {
        int& depth;
        explicit VisitScope(int& counter) : depth(++counter) {}
        ~VisitScope() { --depth; }
    };

    void Compact() {
        if (visitDepth_ == 0) std::erase_if(members_, [](const Ref<T>& entry) { return !entry; });
    }

    std::vector<Ref<T>> members_;
    int visitDepth_ = 0;
};

}  // namespace thornveil
