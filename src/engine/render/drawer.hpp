#pragma once

#include <chrono>
#include <memory>
#include <vector>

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
    /// What the driver keeps for the pictures and targets.
    std::size_t TextureBytes() const;

    /// How long one pass of a frame took, from its first call to the driver's last pixel.
    struct PassTime {
        const char* pass;
        double milliseconds;
    };
    /// While on, the drawer waits for the driver after each pass, so that a frame takes longer than it would, and
    /// its passes cannot overlap the driver's work; what it tells is which pass a frame's time goes to.
    void TimePasses(bool on) { timingPasses_ = on; }
    /// Those of the last frame, in drawing order; empty unless timed.
    const std::vector<PassTime>& PassTimes() const { return passTimes_; }

    /// Waits until the driver has drawn everything.
    static void Finish();
    /// What has been drawn into `target`.
    Picture Read(const Texture& target);

private:
    struct Passes;

    void PrepareNewAssets(const Texture* target);
    void DecodeShownTextures();
    /// Takes out of `unbuilt_` what to build in this frame.
    std::vector<std::shared_ptr<const Material>> TakeMaterialsToBuild();
    void Collect(const View& view);
    void DrawWorld(const Texture* target, Color background);
    void DrawWorldCoarsely(const Texture* target, Color background);
    /// Closes the pass that has been running since the last lap.
    void Lap(const char* pass);

    std::unique_ptr<Passes> passes_;
    DrawList list_;
    std::shared_ptr<const Texture> coarseWorld_;
    bool drewOnce_ = false;
    bool kindsReady_ = false;
    std::size_t loadedMaterials_ = 0;
    std::vector<std::shared_ptr<const Material>> unbuilt_;
    int drawCalls_ = 0;
    bool timingPasses_ = false;
    std::vector<PassTime> passTimes_;
    std::chrono::steady_clock::time_point lapStart_;
};

}  // namespace thornveil
