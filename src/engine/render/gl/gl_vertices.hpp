#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "engine/render/gl/gl_name.hpp"

namespace thornveil {

/// The places of the vertex shaders' inputs.
enum class Attribute : GLuint { Position, Uv, Color, Normal };

/// A vertex array whose contents are replaced for every use.
template <class V>
class GlVertices {
public:
    struct Field {
        Attribute attribute;
        GLint floats;
        std::size_t offset;
    };

    GlVertices(std::initializer_list<Field> fields) {
        Upload({});
        for (const Field& field : fields) {
            const auto place = static_cast<GLuint>(field.attribute);
            const auto* offset = reinterpret_cast<const void*>(field.offset);  // NOLINT(performance-no-int-to-ptr)
            glEnableVertexAttribArray(place);
            glVertexAttribPointer(place, field.floats, GL_FLOAT, GL_FALSE, sizeof(V), offset);
        }
    }

    /// Leaves the array bound.
    void Upload(std::span<const V> vertices) {
        glBindVertexArray(array_.Get());
        glBindBuffer(GL_ARRAY_BUFFER, buffer_.Get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    }

private:
    GlVertexArrayName array_;
    GlBufferName buffer_;
};

}  // namespace thornveil
