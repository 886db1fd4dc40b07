/*
 * Shows single poses of clips through the object's Rig, and puts up a buff's sign at the hero's
 * position. With no clip set, the pose is left alone.
 */
#include "content/scenes/test_scene/development_tools.hpp"

#include "engine/animation/rig.hpp"
#include "game/buffs/cards/vfx_sprite.hpp"
#include "game/data/global_variables.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

void 动画测试器::OnValidate() {
    if (!animator) {
        animator = RefTo(Owner().Get<Animator>());
    } else if (clip) {
        Owner().Require<Rig>().Show(*clip, time);
    }
}

void Test::OnValidate() const {
    // The time is a share of the length: 0.5 of a 2-second clip shows the pose at 1 second.
    if (animationClip) Owner().Require<Rig>().Show(*animationClip, clipTime * animationClip->length);
}

void Test1::X() const {
    Object& sign = Instantiate(GlobalVariables::GetVariables().effects["VFX_Sprite"]);
    sign.Require<VFX_Sprite>().Initialization(Main::Position(), spriteEffects.at(1));
}

}  // namespace thornveil
