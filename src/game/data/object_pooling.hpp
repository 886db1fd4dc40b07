#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/fault.hpp"
#include "engine/scene/template.hpp"

namespace thornveil {

/// A fixed ring of copies of one template, under one holder object. `T` is `Object` or a component of the copies.
///
/// Requests take the slots in turn, and one that is still on screen starts over. An owner that keeps a copy across
/// waits takes it with a `Lease`, which no other request is handed until the lease ends.
template <class T>
class ObjectPooling {
public:
    /// One slot, kept out of turn for as long as this lives. It outlives the pool safely.
    class Lease {
    public:
        Lease(Lease&&) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (leased_) (*leased_)[slot_] = false;
        }

        T& operator*() const { return *copy_; }
        T* operator->() const { return copy_.operator->(); }

    private:
        friend class ObjectPooling;
        Lease(std::shared_ptr<std::vector<bool>> leased, int slot, Ref<T> copy)
            : leased_(std::move(leased)), slot_(slot), copy_(copy) {
            (*leased_)[slot_] = true;
        }

        std::shared_ptr<std::vector<bool>> leased_;
        int slot_ = 0;
        Ref<T> copy_;
    };

    ObjectPooling() = default;
    ObjectPooling(const Template& original, int length, bool active) { Initialization(original, length, active); }
    ObjectPooling(const std::string& path, int length, bool active) {
        const Template original = FindTemplate(path);
        if (!original) throw AssetError(path + ": no such template");
        Initialization(original, length, active);
    }
    /// A ring of objects that belong to someone else.
    explicit ObjectPooling(std::vector<Ref<T>> objects) : objects_(std::move(objects)) { leased_->resize(length()); }

    /// The next slot in turn that no lease holds, whether or not it is still on screen.
    T& GetObjcet() { return (*this)[NextFree()]; }
    /// The same slot, held until the lease ends.
    Lease Take() {
        const int slot = NextFree();
        return Lease(leased_, slot, objects_[slot]);
    }

    int length() const { return static_cast<int>(objects_.size()); }
    T& operator[](int slot) const { return *objects_.at(slot); }
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

    /// Destroys the holder with every copy. An owner that may go before its scene calls it from `OnDestroy`.
    void Dispose() {
        if (parent_) Destroy(*parent_);
        parent_ = nullptr;
        objects_.clear();
    }

private:
    int NextFree() {
        for (int tried = 0; tried < length(); ++tried) {
            if (++index_ >= length()) index_ = 0;
            if (!(*leased_)[index_]) return index_;
        }
        throw Fault("A pool of " + std::to_string(length()) + " has no slot that is not leased");
    }

    void Initialization(const Template& original, int length, bool active) {
        const Template inState{original.name, [&](Object& copy) {
                                   original.build(copy);
                                   copy.SetActive(active);
                               }};
        parent_ = RefTo(NewObject(original.name + ": " + std::to_string(length)));
        for (int slot = 0; slot < length; ++slot) {
            Object& copy = Instantiate(inState, parent_.Get());
            if constexpr (std::is_same_v<T, Object>) {
                objects_.emplace_back(copy);
            } else {
                objects_.push_back(RefTo(copy.Get<T>()));
            }
        }
        leased_->resize(length);
    }

    Ref<Object> parent_;
    std::vector<Ref<T>> objects_;
    int index_ = -1;
    /// Shared with the leases, which may end after the pool.
    std::shared_ptr<std::vector<bool>> leased_ = std::make_shared<std::vector<bool>>();
};

}  // namespace thornveil
