/*
 * Loads the input actions from a JSON resource, looks up the player's five by name, and connects
 * receivers to them. Each receiver owns a list of subscriptions in `receivers_`, and dropping that
 * list is what silences it. Searches over the bindings go through the actions of the "Player" map
 * only.
 */
#include "game/hero/main_input_actions.hpp"

#include "engine/scene/resources.hpp"
#include "game/data/input_helpers.hpp"

namespace thornveil {

// `Player` keeps references into `asset_`, so `asset_` must stay declared before it: members are
// initialised in the order of declaration.
MainInput::MainInput() : asset_(Resources::ReadJson("MainInput")), Player(asset_.Map("Player")) {}

bool MainInput::Contains(const InputAction& action) const {
    // Actions are compared by address, so an equal action from another set does not count.
    return std::any_of(begin(), end(), [&](const auto& own) { return own.get() == &action; });
}

std::vector<Binding> MainInput::bindings() const {
    std::vector<Binding> all;
    for (const auto& action : *this) all.insert(all.end(), action->Bindings().begin(), action->Bindings().end());
    return all;
}

std::pair<InputAction*, int> MainInput::FindBinding(std::string_view path) const {
    for (const auto& action : *this) {
        const std::vector<Binding>& own = action->Bindings();
        const auto found = std::ranges::find(own, path, &Binding::path);
        // The first match wins. The index counts within this action alone, so it is not a place in
        // the joined list from `bindings()`.
        if (found != own.end()) return {action.get(), static_cast<int>(found - own.begin())};
    }
    return {nullptr, -1};
}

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
        const auto handler = [listener = RefTo(receiver), hear](const ActionContext& context) {
            if (listener) ((*listener).*hear)(context);
        };
        // The first bind creates the receiver's entry, which is what turns away a second
        // AddCallbacks.
        Extend_C::InputAction(action, handler, receivers_[receiver]);
    };
    bind(Move, &IPlayerActions::OnMove);
    bind(Attack, &IPlayerActions::OnAttack);
    bind(Dashing, &IPlayerActions::OnDashing);
    bind(Defense, &IPlayerActions::OnDefense);
    bind(Phantom, &IPlayerActions::OnPhantom);
}

void MainInput::PlayerActions::UnregisterCallbacks(const IPlayerActions* receiver) {
    // The emptied entry stays, so AddCallbacks will ignore this receiver until RemoveCallbacks
    // erases it.
    if (const auto found = receivers_.find(receiver); found != receivers_.end()) found->second.clear();
}

void MainInput::PlayerActions::SetCallbacks(IPlayerActions* receiver) {
    receivers_.clear();
    AddCallbacks(receiver);
}

}  // namespace thornveil
