#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace thornveil {

struct Shader;
class Texture;

/// Shaders, and the values of their uniforms by name. Its JSON file holds any of:
/// - "vertex", "fragment": the shaders that draw quads; both default to "Sprite".
/// - "mesh": the fragment shader that draws a figure's meshes, before the two above place the figure on the screen.
/// - "properties": numbers, vectors, "#rrggbb[aa]" colours and texture paths. "_Color" starts white.
class Material {
public:
    struct Property {
        std::string name;
        Vec4 value{0};
        std::shared_ptr<const Texture> texture;

        bool operator==(const Property&) const = default;
    };

    /// Go through `Resources::Load`.
    static std::shared_ptr<Material> Load(const std::string& path);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    /// The resource path that it, or what it was cloned from, was loaded by.
    const std::string& Name() const { return name_; }

    // A property that no shader reads is kept and does nothing; one that was never set reads as zero.

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetVector(std::string_view name, Vec4 value) { Slot(name).value = value; }
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;

    const Property* Find(std::string_view name) const;
    const Shader& QuadShader() const { return *quadShader_; }
    /// Whether a quad in it, of an opaque picture and an opaque colour, hides what lies behind it.
    bool KeepsOpacity() const;
    /// Null for a material that cannot draw meshes.
    const Shader* MeshShader() const { return meshShader_.get(); }

    /// Equal materials share a draw call, even when they are separate instances.
    bool operator==(const Material&) const = default;

private:
    Property& Slot(std::string_view name);

    std::shared_ptr<const Shader> quadShader_;
    std::shared_ptr<const Shader> meshShader_;
    std::vector<Property> properties_;
    std::string name_;
};

}  // namespace thornveil
