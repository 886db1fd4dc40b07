#include "engine/render/gl/gl_device.hpp"

#include <deque>
#include <future>

#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {
namespace {

/// Each holds a whole picture in memory while it works.
constexpr std::size_t kDecoders = 4;

void SetValue(const GlProgram::Uniform& uniform, Vec4 value) {
    switch (uniform.type) {
        case GL_INT: glUniform1i(uniform.location, static_cast<int>(value.x)); break;
        case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2f(uniform.location, value.x, value.y); break;
        case GL_FLOAT_VEC3: glUniform3f(uniform.location, value.x, value.y, value.z); break;
        case GL_FLOAT_VEC4: glUniform4f(uniform.location, value.x, value.y, value.z, value.w); break;
        default: throw AssetError("shader uniform " + uniform.name + ": not a type that a material can set");
    }
}

}  // namespace

GlDevice::GlDevice() {
    Keep(*white_, GlTexture(Picture{1, 1, {255, 255, 255, 255}}));
    for (const int side : {3, 32, 48}) {
        Picture clear = Picture::Blank(side, side);
        kinds_.push_back(Texture::Blank(side, side));
        Keep(*kinds_.back(), GlTexture(clear));
    }
    kinds_.push_back(white_);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::BeginFrame() {
    drawCalls_ = 0;
    std::erase_if(textures_, [](const auto& entry) { return entry.second.source.expired(); });

    const Light* light = FirstOf(Graphics::Current().lights);
    frameValues_.SetVector("uToLight", Vec4(-Normalized(light ? light->direction : Light::kMoonDirection), 0));
    frameValues_.SetColor("uLightColor", light ? light->color * light->intensity : kWhite);
    frameValues_.SetFloat("uTime", static_cast<float>(Time().Now()));
    frameValues_.SetFloat("uRealTime", static_cast<float>(Time().RealNow()));
}

void GlDevice::Prepare(std::span<const std::shared_ptr<const Texture>> textures) {
    std::deque<std::pair<const Texture*, std::future<Picture>>> decoding;
    const auto finishOldest = [&] {
        Keep(*decoding.front().first, GlTexture(decoding.front().second.get()));
        decoding.pop_front();
    };
    for (const auto& texture : textures) {
        if (Has(*texture)) continue;
        if (decoding.size() == kDecoders) finishOldest();
        decoding.emplace_back(texture.get(), std::async(std::launch::async, &Texture::Decode, texture));
    }
    while (!decoding.empty()) finishOldest();
}

bool GlDevice::Has(const Texture& texture) const {
    const auto found = textures_.find(&texture);
    return found != textures_.end() && !found->second.source.expired();
}

GlTexture& GlDevice::Keep(const Texture& texture, GlTexture copy) {
    TextureCopy entry{texture.weak_from_this(), std::move(copy)};
    return textures_.insert_or_assign(&texture, std::move(entry)).first->second.copy;
}

GlTexture& GlDevice::CopyOf(const Texture& texture) {
    if (Has(texture)) return textures_.at(&texture).copy;
    return Keep(texture, texture.HasFile() ? GlTexture(texture.Decode()) : GlTexture(texture));
}

const GlProgram& GlDevice::ProgramOf(const Shader& shader) {
    return programs_.try_emplace(&shader, shader).first->second;
}

bool GlDevice::ReadsFrameValues(const Shader& shader) {
    return std::ranges::any_of(ProgramOf(shader).Uniforms(),
                               [this](const GlProgram::Uniform& uniform) { return frameValues_.Find(uniform.name); });
}

void GlDevice::Use(const Shader& shader, const Material& material, const Texture* texture, const Mat4& viewProjection) {
    const GlProgram& program = ProgramOf(shader);
    glUseProgram(program.Get());

    int unit = 0;
    for (const GlProgram::Uniform& uniform : program.Uniforms()) {
        const Material::Property* property = material.Find(uniform.name);
        if (uniform.name == "uViewProjection") {
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &viewProjection[0][0]);
        } else if (uniform.type == GL_SAMPLER_2D) {
            const Texture* own = property ? property->texture.get() : nullptr;
            BindSampler(uniform.location, unit++, texture && uniform.name == "_MainTex" ? texture : own);
        } else {
            SetValue(uniform, property ? property->value : frameValues_.GetVector(uniform.name));
        }
    }
}

void GlDevice::BindSampler(GLint location, int unit, const Texture* texture) {
    const Texture& shown = texture ? *texture : *white_;
    glActiveTexture(GL_TEXTURE0 + unit);
    CopyOf(shown).Bind(shown);
    glUniform1i(location, unit);
}

void GlDevice::DrawTriangles(std::span<const std::uint32_t> indices) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

}  // namespace thornveil
