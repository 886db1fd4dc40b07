/*
 * Supplies what levels share: the name of their class, the handling of the hero's death, and the
 * readying of an encounter. Activation_Enemy heals and releases the opponents first, then closes
 * the fence, and only then turns camera, music, controls and health bars to the fight.
 */
#include "game/modes/level.hpp"

#include "engine/core/fault.hpp"
#include "game/hero/main.hpp"
#include "game/hud/main_canvas.hpp"

namespace thornveil {

namespace {

void HealFully(CombatModule& fighter) {
    // A negative loss is a gain, here of the whole maximum.
    fighter.HPLoss(-static_cast<float>(fighter.MaxHP()));
}

}  // namespace

bool& Level::resurrection() {
    struct Flag {
        bool set = false;
    };
    return RunState<Flag>().set;
}

std::string Level::placeName() const {
    const std::string name = TypeName(typeid(*this));
    // Cuts off the namespace: "thornveil::StoryLevel" gives "StoryLevel". Without a colon, npos +
    // 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

void Level::PlayerDeath(Main_Combat& combat) {
    Main_Input::control(false);
    combat.Death();
}

void Level::Activation_Enemy(Object& RestrictMoveObject, const std::function<void(Ref<CombatModule>)>& death,
                             RangeOfActivity range, int bloodWidth, float startATK,
                             const std::vector<ZavAI::ComBatAI_A*>& combats) {
    resurrection() = true;
    for (ZavAI::ComBatAI_A* enemy : combats) {
        HealFully(*enemy);
        enemy->_mobileModules.location_Max = range.max;
        enemy->_mobileModules.location_Min = range.min;
        enemy->_mobileModules.enabled(true);
        enemy->interval_ATK = startATK;
        enemy->position(Vec3(Vec2(enemy->position()), 0));
        // Each opponent is exempted from every collider of the fence, which is what lets him pass
        // while the hero is held.
        for (Collider* fence : RestrictMoveObject.GetAll<Collider>())
            fence->IgnoreCollision(enemy->Owner().Require<Collider>());
        if (death) enemy->Event_Death.Subscribe(Main::GetCombat(), death);  // The enemy may be gone by then.
    }
    RestrictMoveObject.SetActive(true);

    Main_Camera::_main()->UpdateTarget(Main::GetTransform());
    Main_Camera::SwitchingBGM(Main_Camera::kEncounterMusic, 2);

    Main_Combat& hero = Main::GetCombat();
    hero.fight(true);
    hero.ignoreAttack = false;
    Main_Input::control(true);
    Main::GetInput().SetMovingRestrictions(-1, 1);
    HealFully(hero);

    Main_Canvas::_main()->InitializationBloodStrip(hero);
    Main_Canvas::_main()->BindingbloodStrip(bloodWidth, {combats.begin(), combats.end()});
}

}  // namespace thornveil
