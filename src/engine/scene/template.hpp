#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.hpp"

namespace thornveil {

/// A recipe for an object: `build` is given a fresh one and adds its components and children.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Makes a copy, named `name` + "(Clone)". Its components have woken on return, unless it is inactive or something
/// larger is still being built.
Object& Instantiate(const Template& original, Object* parent = nullptr);
/// The same for the template at `path` of the resource store; throws an `AssetError` when there is none.
Object& Instantiate(std::string_view path, Object* parent = nullptr);

/// Puts a template into the resource store, named after the last part of its path.
void AddTemplate(const std::string& path, std::function<void(Object&)> build);
/// The template at `path`, or an empty one.
Template FindTemplate(std::string_view path);

}  // namespace thornveil
