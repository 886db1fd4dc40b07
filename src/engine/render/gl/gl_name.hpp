#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace thornveil {

/// Owns one OpenGL object of a kind that is made and deleted by a `glGen...` and `glDelete...` pair.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &name_); }
    ~GlName() { Delete(1, &name_); }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }

    GLuint Get() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBufferName = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbufferName = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTextureName = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace thornveil
