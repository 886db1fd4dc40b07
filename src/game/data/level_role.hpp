#pragma once

#include <algorithm>
#include <string>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

/// A level as the rest of the game sees it.
class Ilevel {
public:
    virtual ~Ilevel() = default;

    virtual Object& SceneObject() const = 0;
    /// The left end of the arena.
    virtual Vec2 startLocation() const = 0;
    /// The right end of the arena.
    virtual Vec2 endLocation() const = 0;
    virtual float length() const = 0;
    virtual std::string placeName() const = 0;
    /// Opens the place's interface.
    virtual void PlayLevelCover() = 0;
    /// Starts the place's own story.
    virtual void StartGame() = 0;
};

/// `Level` inherits it.
struct CurrentLevel {
    /// The level that started last.
    static Ref<Ilevel>& Main_Level() { return RunState<Ref<Ilevel>>(); }

    /// The nearest place where a fighter who is set down is clear of the arena's walls.
    static Vec2 BetweenWalls(Vec2 point) {
        constexpr float kClearance = 0.25f;
        const Ilevel* level = Main_Level().Get();
        if (!level) return point;
        return {std::clamp(point.x, level->startLocation().x + kClearance, level->endLocation().x - kClearance),
                point.y};
    }
};

}  // namespace thornveil
