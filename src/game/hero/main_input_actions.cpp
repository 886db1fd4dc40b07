#include "game/hero/main_input_actions.hpp"

#include "engine/scene/resources.hpp"
#include "game/data/input_helpers.hpp"

namespace thornveil {

MainInput::MainInput() : asset_(Resources::ReadJson("MainInput")), Player(asset_.Map("Player")) {}

MainInput::PlayerActions::PlayerActions(ActionMap& map)
    : Move(map.Action("Move")),
      Attack(map.Action("Attack")),
      Dashing(map.Action("Dashing")),
      Defense(map.Action("Defense")),
      Phantom(map.Action("Phantom")),
      map_(map) {}

void MainInput::PlayerActions::AddCallbacks(IPlayerActions* receiver) {
    if (!receiver || receivers_.contains(receiver)) return;
    const auto bind = [&](InputAction& action, void (IPlayerActions::*hear)(const ActionContext&)) {
        const auto handler = [listener = Ref(receiver), hear](const ActionContext& context) {
            if (listener) ((*listener).*hear)(context);
        };
        Extend_C::InputAction(action, handler, receivers_[receiver]);
    };
    bind(Move, &IPlayerActions::OnMove);
    bind(Attack, &IPlayerActions::OnAttack);
    bind(Dashing, &IPlayerActions::OnDashing);
    bind(Defense, &IPlayerActions::OnDefense);
    bind(Phantom, &IPlayerActions::OnPhantom);
}

void MainInput::PlayerActions::SetCallbacks(IPlayerActions* receiver) {
    receivers_.clear();
    AddCallbacks(receiver);
}

}  // namespace thornveil
