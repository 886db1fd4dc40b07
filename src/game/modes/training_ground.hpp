#pragma once

#include "engine/render/sprite.hpp"
#include "engine/scene/template.hpp"
#include "game/modes/level.hpp"

namespace thornveil {

/// The arena of both modes, centred on its own object.
class TrainingGround : public Level {
public:
    Ref<Object> _course;  ///< The board of moves that goes with the first opponent.
    std::vector<Sprite> aiSprites;
    std::vector<Template> AiList;  ///< The opponents, easiest first.
    std::vector<Sprite> cageSprites;
    Ref<Object> cageParent;

    std::pair<Template, Sprite> GetAIValue(int index) const { return {AiList.at(index), aiSprites.at(index)}; }

    float length() const override { return 40; }
    Vec2 startLocation() const override { return Vec2(Owner().Position()) - Vec2(length() / 2, 0); }
    Vec2 endLocation() const override { return Vec2(Owner().Position()) + Vec2(length() / 2, 0); }
    void PlayLevelCover() override;
    /// It has no story, so this throws.
    void StartGame() override;

    void Start() override;

private:
    void ScatterCages();
};

}  // namespace thornveil
