#pragma once

#include <functional>
#include <memory>

#include "engine/routine/routine.hpp"

namespace thornveil::ZavAI {

/// Holds a dash, so that each kind of opponent can plug its own into the shared approaches and escapes.
class DashModule {
public:
    using Factory = std::function<Routine(float dashDistance, float stopDistance, float animatorBranch)>;

    DashModule() = default;
    explicit DashModule(Factory method) : Method(std::move(method)) {}

    /// No routine when it holds no dash.
    Routine GetMethod(float dashDistance, float stopDistance, float animatorBranch) const {
        return Method ? Method(dashDistance, stopDistance, animatorBranch) : Routine();
    }

private:
    Factory Method;
};

/// A dash that takes one more argument. Copies, plain `DashModule` ones too, see later changes of the value.
template <class T>
class DashModule_A : public DashModule {
public:
    using ValueFactory = std::function<Routine(float, float, float, T)>;

    DashModule_A(T initial, ValueFactory method) : DashModule_A(std::make_shared<T>(initial), std::move(method)) {}

    T& value() const { return *value_; }

private:
    DashModule_A(std::shared_ptr<T> shared, ValueFactory method)
        : DashModule(
              [shared, method](float dash, float stop, float branch) { return method(dash, stop, branch, *shared); }),
          value_(shared) {}

    std::shared_ptr<T> value_;
};

}  // namespace thornveil::ZavAI
