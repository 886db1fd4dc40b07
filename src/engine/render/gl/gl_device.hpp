#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/decoder_lanes.hpp"
#include "engine/render/gl/gl_program.hpp"
#include "engine/render/gl/gl_texture.hpp"
#include "engine/render/material.hpp"

namespace thornveil {

/// The driver's copies of shaders and textures, and the one way to draw with them.
class GlDevice {
public:
    /// A picture from a file that no frame has shown for this long gives its memory back, and is decoded again if it
    /// comes back: the title's logo is not kept through a fight.
    static constexpr double kIdleSeconds = 5;

    GlDevice();

    /// Reads the light and the clock for the frame, and frees what is no longer used.
    void BeginFrame();
    int DrawCalls() const { return drawCalls_; }
    /// What the driver keeps for the pictures and targets.
    std::size_t TextureBytes() const;

    /// Decodes the files of those that are not there yet, side by side and off this thread, until `FinishDecoding`
    /// uploads them; the driver may be kept busy meanwhile.
    void StartDecoding(std::span<const std::shared_ptr<const Texture>> textures);
    void FinishDecoding();
    GlTexture& CopyOf(const Texture& texture);
    /// Blank pictures of each kind that the driver builds its own code for: colour and masks, with and without mip
    /// levels, with sides of a power of two and without.
    const std::vector<std::shared_ptr<const Texture>>& TextureKinds() const { return kinds_; }

    /// `texture` is "_MainTex"; null leaves that to the material, or white.
    void Use(const Shader& shader, const Material& material, const Texture* texture, const Mat4& viewProjection);
    /// Whether it reads any of what changes from frame to frame: the clock or the light.
    bool ReadsFrameValues(const Shader& shader);
    /// Triangles of the bound vertex array.
    void DrawTriangles(std::span<const std::uint32_t> indices);

private:
    struct TextureCopy {
        std::weak_ptr<const Texture> source;
        GlTexture copy;
        double shownAt = 0;  ///< The real time of the last frame that used it.
    };

    /// Notes that this frame uses it.
    TextureCopy* Find(const Texture& texture);
    bool Has(const Texture& texture);
    const GlProgram& ProgramOf(const Shader& shader);
    GlTexture& Keep(const Texture& texture, GlTexture copy);
    /// Beside the frame: what linking, or a screen whose pictures have just gone, left free in the heap goes back to
    /// the system when `trimHeap`, or at the next chance.
    void GiveBackMemory(bool trimHeap);
    void BindSampler(GLint location, int unit, const Texture* texture);

    std::map<const Shader*, GlProgram> programs_;
    std::map<const Texture*, TextureCopy> textures_;
    std::shared_ptr<const Texture> white_ = Texture::Blank(1, 1);
    std::vector<std::shared_ptr<const Texture>> kinds_;
    Material frameValues_;
    GlBufferName indexBuffer_;
    int drawCalls_ = 0;
    double now_ = 0;
    bool linkedPrograms_ = false;
    bool trimHeap_ = false;
    std::future<void> givingBack_;
    std::optional<DecoderLanes> decoding_;
};

}  // namespace thornveil
