#pragma once

#include <initializer_list>
#include <iterator>
#include <vector>

#include "engine/scene/engine.hpp"

namespace thornveil::Extend_C {

/// One of the elements that differ from `Ignore`, of which there must be at least one.
template <class T, class List = std::initializer_list<T>>
T Range(const T& Ignore, const List& Value) {
    std::vector<T> others;
    for (const auto& element : Value) {
        if (element != Ignore) others.push_back(element);
    }
    if (others.empty()) throw Fault("there is nothing else to pick");
    return Rng().Pick(others);
}

/// One element, or an empty value when there is none.
template <class T>
T GetRandomValues(const std::vector<T>& values) {
    return values.empty() ? T{} : Rng().Pick(values);
}

inline int Range(const std::vector<int>& Value) {
    return GetRandomValues(Value);
}

/// `Value`, off by at most `Range` either way.
inline float GetRange(float Value, float Range) {
    return Value + Rng().Range(-Range, Range);
}

/// Whether `Value` is less than `range` away from `number`.
constexpr bool Range(float Value, float number, float range) {
    return number - range < Value && Value < number + range;
}

}  // namespace thornveil::Extend_C
