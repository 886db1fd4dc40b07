/*
 * Holds the driver's copies of textures and the linked programs, and turns a material into
 * uniforms and draw calls. A copy is found by its texture's address and made on first use, from
 * the decoder threads' pictures or by decoding on the spot. BeginFrame sets the time that lookups
 * stamp on copies, drops the stale ones and refreshes the light and clock values, so it comes
 * before the frame's draws. A draw is Use, then DrawTriangles, with the vertices bound by the
 * caller.
 */
#include "engine/render/gl/gl_device.hpp"

#include <malloc.h>

#include <future>

#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {
namespace {

/// Threads that decode the pictures a frame first shows.
constexpr std::size_t kDecoders = 6;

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

GlTexture FromFile(const Texture& texture, const Picture& picture) {
    return {picture, GlTexture::IsMask(picture), texture.WantsMipLevels()};
}

}  // namespace

GlDevice::GlDevice() {
    Keep(*white_, GlTexture(Picture{1, 1, {255, 255, 255, 255}}, false, false));
    const auto addKind = [this](int side, bool mask) {
        kinds_.push_back(Texture::Blank(side, side));
        Keep(*kinds_.back(), GlTexture(Picture::Blank(side, side), mask, WantsMipLevels(side, side)));
    };
    for (const int side : {3, 32, 48}) addKind(side, false);
    for (const int side : {1, 3, 32, 48}) addKind(side, true);
    kinds_.push_back(white_);
    glDisable(GL_DITHER);
    // This blend expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::BeginFrame() {
    drawCalls_ = 0;
    // After a frame that linked programs, the compiler's tables go. They are built again only if another program is
    // linked.
    const bool linked = std::exchange(linkedPrograms_, false);
    if (linked) glReleaseShaderCompiler();
    // Read once for the frame, and before the sweep below, which measures idle time against it.
    now_ = Time().RealNow();
    const std::size_t erased = std::erase_if(textures_, [this](const auto& entry) {
        const TextureCopy& copy = entry.second;
        const auto source = copy.source.lock();
        // A copy goes when its texture is gone, or when it has been idle and can be decoded from
        // its file again. One without a file stays as long as its texture lives, as its pixels
        // could not be read back from anywhere.
        return !source || (source->HasFile() && now_ - copy.shownAt > kIdleSeconds);
    });
    GiveBackMemory(linked || erased > 0);

    const Light* light = FirstOf(Graphics::Current().lights);
    // Just the first light counts. Its direction is negated to point from the surface toward the
    // light.
    frameValues_.SetVector("uToLight", Vec4(-Normalized(light ? light->direction : Light::kMoonDirection), 0));
    frameValues_.SetColor("uLightColor", light ? light->color * light->intensity : kWhite);
    frameValues_.SetFloat("uTime", static_cast<float>(Time().Now()));
    frameValues_.SetFloat("uRealTime", static_cast<float>(Time().RealNow()));
}

std::size_t GlDevice::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, copy] : textures_) bytes += copy.copy.Bytes();
    return bytes;
}

// A request made while a trim is still running stays in trimHeap_ and is met by a later call.
// Starting another at once would stall the frame, as replacing a future from std::async waits for
// its task.
void GlDevice::GiveBackMemory(bool trimHeap) {
    trimHeap_ |= trimHeap;
    if (!trimHeap_ ||
        (givingBack_.valid() && givingBack_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        return;
    }
    trimHeap_ = false;
    givingBack_ = std::async(std::launch::async, [] { malloc_trim(0); });
}

void GlDevice::StartDecoding(std::span<const std::shared_ptr<const Texture>> textures) {
    std::vector<std::shared_ptr<const Texture>> missing;
    for (const auto& texture : textures) {
        // Asking also stamps the copy as shown now, which keeps it from being dropped as idle.
        if (!Has(*texture)) missing.push_back(texture);
    }
    if (!missing.empty()) decoding_.emplace(std::move(missing), kDecoders);
}

void GlDevice::FinishDecoding() {
    // Emptied first, so that if Take throws, later lookups do not come back to these lanes but
    // decode for themselves.
    std::optional<DecoderLanes> lanes = std::exchange(decoding_, std::nullopt);
    if (!lanes) return;
    for (auto done = lanes->Take(); !done.empty(); done = lanes->Take()) {
        for (const auto& [texture, picture] : done) Keep(*texture, FromFile(*texture, picture));
    }
}

GlDevice::TextureCopy* GlDevice::Find(const Texture& texture) {
    const auto found = textures_.find(&texture);
    // A new texture may be allocated at a dead one's address. The expired source shows that the
    // entry belongs to the old one, and Keep then overwrites it.
    if (found == textures_.end() || found->second.source.expired()) return nullptr;
    found->second.shownAt = now_;
    return &found->second;
}

bool GlDevice::Has(const Texture& texture) {
    return Find(texture) != nullptr;
}

GlTexture& GlDevice::Keep(const Texture& texture, GlTexture copy) {
    TextureCopy entry{texture.weak_from_this(), std::move(copy), now_};
    return textures_.insert_or_assign(&texture, std::move(entry)).first->second.copy;
}

// Looks for a kept copy, then waits for the whole batch being decoded, and only then makes one
// here, which for a file means decoding on this thread.
GlTexture& GlDevice::CopyOf(const Texture& texture) {
    if (TextureCopy* found = Find(texture)) return found->copy;
    // It may be one of those being decoded.
    if (texture.HasFile() && decoding_) {
        FinishDecoding();
        if (TextureCopy* found = Find(texture)) return found->copy;
    }
    return Keep(texture, texture.HasFile() ? FromFile(texture, texture.Decode()) : GlTexture(texture));
}

const GlProgram& GlDevice::ProgramOf(const Shader& shader) {
    const auto [found, linked] = programs_.try_emplace(&shader, shader);
    // Or-ed in, so that one new program marks the frame even when later lookups find theirs linked
    // already.
    linkedPrograms_ |= linked;
    return found->second;
}

// Links the program if need be, since its uniforms are known only then. A shader with an active
// uTime, for one, gives true.
bool GlDevice::ReadsFrameValues(const Shader& shader) {
    return std::ranges::any_of(ProgramOf(shader).Uniforms(),
                               [this](const GlProgram::Uniform& uniform) { return frameValues_.Find(uniform.name); });
}

// The matrix comes from the caller, and other values from the material before the frame's own.
// Samplers take units in the order of the uniforms, so two of them get 0 and 1. A texture passed
// in replaces the material's _MainTex alone.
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
    // The unit is chosen before CopyOf, so that anything bound while a copy is made cannot land on
    // a unit set earlier.
    glActiveTexture(GL_TEXTURE0 + unit);
    CopyOf(shown).Bind(shown);
    glUniform1i(location, unit);
}

void GlDevice::DrawTriangles(std::span<const std::uint32_t> indices) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    // With an element buffer bound, the null pointer is an offset of zero into it. The count is of
    // indices, so two triangles pass 6.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

}  // namespace thornveil
