#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/fault.hpp"
#include "engine/scene/template.hpp"

namespace thornveil {

/// A fixed ring of copies of one template, under one holder object. `T` is `Object` or a component of the copies.
template <class T>
class ObjectPooling {
public:
    ObjectPooling() = default;
    ObjectPooling(const Template& original, int length, bool active) { Initialization(original, length, active); }
    ObjectPooling(const std::string& path, int length, bool active) {
        const Template original = FindTemplate(path);
        if (!original) throw AssetError(path + ": no such template");
        Initialization(original, length, active);
    }
    /// A ring of objects that belong to someone else.
    explicit ObjectPooling(std::vector<Ref<T>> objects) : objects_(std::move(objects)) {}

    /// The next slot in turn, whether or not it is still in use.
    T& GetObjcet() {
        if (++index_ >= length()) index_ = 0;
        return (*this)[index_];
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
    void Initialization(const Template& original, int length, bool active) {
        const Template inState{original.name, [&](Object& copy) {
                                   original.build(copy);
                                   copy.SetActive(active);
                               }};
        parent_ = NewObject(original.name + ": " + std::to_string(length));
        for (int slot = 0; slot < length; ++slot) {
            Object& copy = Instantiate(inState, parent_);
            if constexpr (std::is_same_v<T, Object>) {
                objects_.emplace_back(copy);
            } else {
                objects_.emplace_back(copy.Get<T>());
            }
        }
    }

    Ref<Object> parent_;
    std::vector<Ref<T>> objects_;
    int index_ = -1;
};

}  // namespace thornveil
