#pragma once

#include <memory>
#include <string>

namespace thornveil {

/// The GLSL of one program, from the folder "Shaders". "Shaders/Common.glsl" says what every shader is given.
struct Shader {
    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
    /// Its alpha is its picture's times its colour's, and the corners stay where they are: then an opaque picture in an
    /// opaque colour hides what lies behind it. Both stages say so in a first line "#pragma keeps_opacity", which
    /// GLSL passes over.
    bool keepsOpacity = false;

    /// "`vertex`.vert" with "`fragment`.frag"; the same pair is always the same object.
    static std::shared_ptr<const Shader> Pair(const std::string& vertex, const std::string& fragment);
};

}  // namespace thornveil
