#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/roster.hpp"
#include "engine/render/rect.hpp"

namespace thornveil {

class Camera;
class DrawList;
class Light;
class Material;
class Renderer;
class Texture;
class Volume;

/// Everything that could be drawn in this run. It is plain data: without a `Drawer` nothing reads it.
struct Graphics {
    static constexpr int kSmoothQuality = 0;
    /// The world is drawn in coarse pixels; the interface stays sharp.
    static constexpr int kPixelQuality = 1;

    static Graphics& Current();

    int qualityLevel = kSmoothQuality;
    /// Raised when a frame is really drawn, for whatever is not a `Renderer` to add its quads.
    Event<DrawList&> collect;

    // Kept by the classes of this room.

    Vec2 screenSize{1280, 720};
    Rect windowArea{Vec2(0), screenSize};  ///< Of the window, with the screen at the origin.
    bool hasDrawer = false;
    Roster<Renderer> renderers;
    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<Volume> volumes;
    /// In loading order, so that a drawer can make them ready before their first use.
    std::vector<std::shared_ptr<const Material>> loadedMaterials;
};

/// The surface that is drawn to, in pixels from its bottom left. Without a window it has a size all the same.
namespace Screen {

inline constexpr float kNarrowestShape = 4.0f / 3;
inline constexpr float kWidestShape = 21.0f / 9;

Vec2 Size();
/// Sets a screen that fills its window.
void SetSize(int width, int height);
/// Sets the screen as the largest part of a window of that size from 4:3 to 21:9, in its middle; the rest of the
/// window stays black.
void FitWindow(int width, int height);
/// The whole window, in the screen's pixels: its bottom left is at or below the origin.
Rect WindowArea();

}  // namespace Screen

/// The member that joined first, or null.
template <class T>
T* FirstOf(Roster<T>& roster) {
    T* first = nullptr;
    roster.ForEach([&first](T& member) { first = first ? first : &member; });
    return first;
}

}  // namespace thornveil
