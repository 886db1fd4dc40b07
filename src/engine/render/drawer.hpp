#pragma once

#include <memory>

#include "engine/render/draw_list.hpp"
#include "engine/render/picture.hpp"

namespace thornveil {

/// Draws the current run with OpenGL ES 3.0. The context must be current for as long as it exists.
class Drawer {
public:
    Drawer();
    ~Drawer();
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;

    /// Draws a frame of `Screen::Size()` into `target`, or into the window when that is null. Throws an `AssetError`
    /// for a picture or shader that turns out to be broken.
    void Draw(const Texture* target);
    /// Those of the last frame.
    int DrawCalls() const { return drawCalls_; }

    /// Waits until the driver has drawn everything.
    static void Finish();
    /// What has been drawn into `target`.
    Picture Read(const Texture& target);

private:
    struct Passes;

    void PrepareNewAssets(const Texture* target);
    void Collect(const View& view);
    void DrawWorld(const Texture* target, Color background);
    void DrawWorldCoarsely(const Texture* target, Color background);

    std::unique_ptr<Passes> passes_;
    DrawList list_;
    std::shared_ptr<const Texture> coarseWorld_;
    std::size_t readyTextures_ = 0;
    std::size_t readyMaterials_ = 0;
    int drawCalls_ = 0;
};

}  // namespace thornveil
