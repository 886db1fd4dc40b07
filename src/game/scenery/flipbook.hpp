#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"

namespace thornveil {

/// The animator of the scenery's flat figures: each state is a loop of pictures, turned over in game time.
class Flipbook : public SpriteRenderer {
public:
    std::map<std::string, std::vector<Sprite>> states;
    float picturesPerSecond = 4;
    float speed = 1;

    /// A state that does not exist is logged as an error.
    void Play(const std::string& state);
    const std::string& State() const { return state_; }

protected:
    bool Submit(DrawList& list) override;

private:
    std::string state_;
};

}  // namespace thornveil
