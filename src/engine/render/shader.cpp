#include "engine/render/shader.hpp"

#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

std::string ReadStage(const std::string& stage, const std::string& file) {
    return "#version 300 es\nprecision highp float;\n#define " + stage + "\n" +
           Resources::ReadFile("Shaders/Common.glsl") + "#line 1\n" + Resources::ReadFile("Shaders/" + file);
}

}  // namespace

std::shared_ptr<const Shader> Shader::Pair(const std::string& vertex, const std::string& fragment) {
    const std::string name = "Shaders/" + vertex + ".vert with Shaders/" + fragment + ".frag";
    if (auto known = Resources::Find<Shader>(name)) return known;

    // The sprite and haze shaders only tint their picture, and move no corner.
    const auto plain = [](const std::string& stage) { return stage == "Sprite" || stage == "Haze"; };
    auto shader =
        std::make_shared<Shader>(Shader{name, ReadStage("VERTEX", vertex + ".vert"),
                                        ReadStage("FRAGMENT", fragment + ".frag"), plain(vertex) && plain(fragment)});
    Resources::Add<Shader>(name, [shader] { return shader; });
    return shader;
}

}  // namespace thornveil
