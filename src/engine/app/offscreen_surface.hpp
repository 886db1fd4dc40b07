#pragma once

#include <memory>
#include <string>

#include "engine/app/gl_window.hpp"
#include "engine/core/event.hpp"
#include "engine/render/drawer.hpp"

namespace thornveil {

/// Draws the current run without a display, for tools and tests. Make it after the engine and end it before. Frames
/// are drawn only when asked for, and when a camera has a `targetTexture` to fill.
class OffscreenSurface {
public:
    /// Fits the screen into a window of that size; the surface follows later changes of `Screen::Size()`.
    OffscreenSurface(int width, int height);

    /// Draws the run as it stands, and waits for the last pixel.
    void Draw();
    /// Draws, and reads the picture back: the whole window, bars and all.
    Picture Capture();
    void SavePng(const std::string& file) { Capture().SavePng(file); }

    /// Those of the last frame.
    int DrawCalls() const { return drawer_.DrawCalls(); }
    std::size_t TextureBytes() const { return drawer_.TextureBytes(); }
    /// See `Drawer::TimePasses`.
    void TimePasses(bool on) { drawer_.TimePasses(on); }
    const std::vector<Drawer::PassTime>& PassTimes() const { return drawer_.PassTimes(); }

private:
    GlWindow window_;
    Drawer drawer_;
    std::shared_ptr<const Texture> target_;
    Subscription fillingTargets_;
};

}  // namespace thornveil
