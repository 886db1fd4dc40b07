/*
 * Turns the two sources of a `Shader` into one linked program and lists its active uniforms with
 * their locations and types. Compiling is not checked on its own: a stage that failed to compile
 * makes the link fail, and that one test gathers the logs of both stages and of the link.
 */
#include "engine/render/gl/gl_program.hpp"

#include <array>

#include "engine/core/fault.hpp"

namespace thornveil {
namespace {

using TextBuffer = std::array<GLchar, 2048>;

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const GLchar* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It goes when the program does.
}

std::string Complaints(GLuint program) {
    TextBuffer text{};
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    std::string complaints = text.data();

    // Shaders marked for deletion stay alive while attached, so their logs can still be read; each
    // goes in front of the link's log.
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages) {
        glGetShaderInfoLog(stage, text.size(), nullptr, text.data());
        complaints.insert(0, text.data());
    }
    return complaints;
}

}  // namespace

GlProgram::GlProgram(const Shader& shader) {
    Attach(name_, GL_VERTEX_SHADER, shader.vertexSource);
    Attach(name_, GL_FRAGMENT_SHADER, shader.fragmentSource);
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        const std::string complaints = Complaints(name_);
        // A constructor that throws gets no destructor call, so the program must go here.
        glDeleteProgram(name_);
        throw AssetError(shader.name + ": " + complaints);
    }

    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        TextBuffer name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, i, name.size(), nullptr, &length, &type, name.data());
        uniforms_.push_back({name.data(), glGetUniformLocation(name_, name.data()), type});
    }
}

}  // namespace thornveil
