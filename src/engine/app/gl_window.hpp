#pragma once

#include <memory>
#include <string>

#include "engine/core/fault.hpp"
#include "engine/core/math.hpp"

struct SDL_Window;

namespace thornveil {

/// There is no display, or none that can do OpenGL ES 3.0.
class DisplayError : public Fault {
public:
    using Fault::Fault;
};

/// A window with a current OpenGL ES 3.0 context.
class GlWindow {
public:
    enum class Kind {
        OnDisplay,  ///< Resizable.
        Offscreen,  ///< Needs no display.
    };

    /// Throws a `DisplayError`.
    GlWindow(Kind kind, const std::string& title, int width, int height);

    glm::ivec2 PixelSize() const;
    /// In the units of mouse events, which on a dense display are larger than pixels.
    glm::ivec2 PointSize() const;
    void Present();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace thornveil
