/*
 * Turns recipes into scene objects and keeps them in the resource store under their paths. Copying
 * by path loads the template and then takes the same route as copying one directly.
 */
#include "engine/scene/template.hpp"

#include "engine/scene/resources.hpp"

namespace thornveil {

Object& Instantiate(const Template& original, Object* parent) {
    if (!original) throw Fault("The template to copy is empty");
    Object& copy = NewObject(original.name + "(Clone)", parent);
    Engine::Current().Objects().Build([&] { original.build(copy); });
    return copy;
}

Object& Instantiate(std::string_view path, Object* parent) {
    return Instantiate(*Resources::Load<Template>(path), parent);
}

void AddTemplate(const std::string& path, std::function<void(Object&)> build) {
    // "props/lamp" is named "lamp". Without a slash, `npos + 1` wraps to 0 and the whole path is
    // the name.
    auto entry = std::make_shared<Template>(Template{path.substr(path.rfind('/') + 1), std::move(build)});
    Resources::Add<Template>(path, [entry] { return entry; });
}

Template FindTemplate(std::string_view path) {
    const auto found = Resources::Find<Template>(path);
    return found ? *found : Template();
}

}  // namespace thornveil
