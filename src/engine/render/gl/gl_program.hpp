#pragma once

#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/shader.hpp"

namespace thornveil {

/// A compiled and linked `Shader`.
class GlProgram {
public:
    struct Uniform {
        std::string name;
        GLint location = 0;
        GLenum type = 0;
    };

    /// Throws an `AssetError` with the compiler's words.
    explicit GlProgram(const Shader& shader);
    ~GlProgram() { glDeleteProgram(name_); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Get() const { return name_; }
    /// Those that the shaders really read.
    const std::vector<Uniform>& Uniforms() const { return uniforms_; }

private:
    GLuint name_ = glCreateProgram();
    std::vector<Uniform> uniforms_;
};

}  // namespace thornveil
