/*
 * Reads materials from JSON and keeps their properties in a list searched by name. `Load` picks
 * the shaders, sets a default colour, then lets the form of each JSON value decide how it is
 * stored. Writing through `Slot` adds a name that is missing, while reading through `Find` adds
 * nothing and `GetVector` falls back to zeros.
 */
#include "engine/render/material.hpp"

#include "engine/render/graphics.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

Vec4 ReadVector(const Json& json) {
    const std::vector<float> numbers = json.AsList<float>();
    if (numbers.size() > 4) json.Fail("has more than four numbers");
    // Missing numbers keep these values: [2, 3] becomes (2, 3, 0, 1).
    Vec4 vector(0, 0, 0, 1);
    for (int i = 0; i < std::ssize(numbers); ++i) vector[i] = numbers[i];
    return vector;
}

void ReadProperty(Material& material, const std::string& name, const Json& json) {
    if (json.IsNumber()) {
        material.SetFloat(name, json.As<float>());
    } else if (json.IsArray()) {
        material.SetVector(name, ReadVector(json));
    } else if (json.As<std::string>().starts_with('#')) {
        material.SetColor(name, json.As<Color>());
    } else {
        // Any other string is a path, so a texture's path cannot start with '#'.
        material.SetTexture(name, Resources::Load<Texture>(json.As<std::string>()));
    }
}

}  // namespace

std::shared_ptr<Material> Material::Load(const std::string& path) {
    const Json json = Resources::ReadJson(path);
    json.AllowOnly({"vertex", "fragment", "mesh", "properties"});

    auto material = std::make_shared<Material>();
    material->name_ = path;
    material->quadShader_ =
        Shader::Pair(json.Get<std::string>("vertex", "Sprite"), json.Get<std::string>("fragment", "Sprite"));
    if (const auto mesh = json.Find("mesh")) material->meshShader_ = Shader::Pair("Mesh", mesh->As<std::string>());

    // Set before the file's properties, so that they can replace it; with no entry at all
    // `GetColor` would give transparent black.
    material->SetColor("_Color", kWhite);
    if (const auto properties = json.Find("properties")) {
        for (const auto& [name, value] : properties->Members()) ReadProperty(*material, name, value);
    }
    // The list holds a share in the material, which lives at least as long as its entry there.
    Graphics::Current().loadedMaterials.push_back(material);
    return material;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    Slot(name).texture = std::move(texture);
}

Vec4 Material::GetVector(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->value : Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

const Material::Property* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found == properties_.end() ? nullptr : &*found;
}

// A name gets one entry: a second write finds the first and changes it in place.
Material::Property& Material::Slot(std::string_view name) {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found == properties_.end() ? properties_.emplace_back(Property{std::string(name)}) : *found;
}

bool Material::KeepsOpacity() const {
    // A material without "_Color" reads as alpha 0 and so fails this test.
    return quadShader_->keepsOpacity && GetColor("_Color").a == 1 && GetFloat("_Additive") == 0;
}

}  // namespace thornveil
