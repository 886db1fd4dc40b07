/*
 * Builds the source text of a shader pair from its two stage files and the common part, and keeps
 * the result in the resource store under a name made of both. A later request for the pair finds
 * it there and reads no files.
 */
#include "engine/render/shader.hpp"

#include <string_view>

#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

/// A stage whose first line this is keeps its picture's opacity: see `Shader::keepsOpacity`.
constexpr std::string_view kKeepsOpacity = "#pragma keeps_opacity\n";

std::string WithCommonPart(const std::string& stage, const std::string& own) {
    return "#version 300 es\nprecision highp float;\n#define " + stage + "\n" +
           Resources::ReadFile("Shaders/Common.glsl") + "#line 1\n" + own;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Pair(const std::string& vertex, const std::string& fragment) {
    const std::string name = "Shaders/" + vertex + ".vert with Shaders/" + fragment + ".frag";
    if (auto known = Resources::Find<Shader>(name)) return known;

    // The stages' own texts are kept apart because the opacity mark must be their first line,
    // which it no longer is behind the common part.
    const std::string vertexOwn = Resources::ReadFile("Shaders/" + vertex + ".vert");
    const std::string fragmentOwn = Resources::ReadFile("Shaders/" + fragment + ".frag");
    auto shader = std::make_shared<Shader>(
        Shader{name, WithCommonPart("VERTEX", vertexOwn), WithCommonPart("FRAGMENT", fragmentOwn),
               vertexOwn.starts_with(kKeepsOpacity) && fragmentOwn.starts_with(kKeepsOpacity)});
    Resources::Add<Shader>(name, [shader] { return shader; });
    return shader;
}

}  // namespace thornveil
