#pragma once

#include <map>

#include "engine/input/action_asset.hpp"

namespace thornveil {

/// The game's one set of input actions. It starts disabled.
class MainInput {
    ActionAsset asset_;

public:
    /// Hears every phase of every action.
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMove(const ActionContext& context) = 0;
        virtual void OnAttack(const ActionContext& context) = 0;
        virtual void OnDashing(const ActionContext& context) = 0;
        virtual void OnDefense(const ActionContext& context) = 0;
        virtual void OnPhantom(const ActionContext& context) = 0;
    };

    /// The map "Player".
    class PlayerActions {
    public:
        explicit PlayerActions(ActionMap& map);

        InputAction& Move;
        InputAction& Attack;
        InputAction& Dashing;
        InputAction& Defense;
        InputAction& Phantom;

        ActionMap& Get() const { return map_; }
        void Enable() const { map_.Enable(); }
        void Disable() const { map_.Disable(); }
        bool enabled() const { return map_.IsEnabled(); }

        /// A receiver is subscribed once, however often it is added, and hears nothing once it is gone.
        void AddCallbacks(IPlayerActions* receiver);
        void RemoveCallbacks(const IPlayerActions* receiver) { receivers_.erase(receiver); }
        /// It hears no more, but still counts as added.
        void UnregisterCallbacks(const IPlayerActions* receiver);
        /// Makes it the only receiver.
        void SetCallbacks(IPlayerActions* receiver);

    private:
        ActionMap& map_;
        std::map<const IPlayerActions*, std::vector<Subscription>> receivers_;
    };

    MainInput();

    PlayerActions Player;

    void Enable() { asset_.Enable(); }
    void Disable() { asset_.Disable(); }
    InputAction& FindAction(std::string_view name) const { return Player.Get().Action(name); }

    bool Contains(const InputAction& action) const;
    auto begin() const { return Player.Get().Actions().begin(); }
    auto end() const { return Player.Get().Actions().end(); }

    /// Action by action.
    std::vector<Binding> bindings() const;
    /// The action that a control path feeds, and that binding's place among its own; null and -1 when there is none.
    std::pair<InputAction*, int> FindBinding(std::string_view path) const;

    const std::vector<ControlScheme>& controlSchemes() const { return asset_.Schemes(); }
    const ControlScheme& KeyboardMouseScheme() const { return asset_.Scheme("Keyboard&Mouse"); }
    const ControlScheme& GamepadScheme() const { return asset_.Scheme("Gamepad"); }
    const ControlScheme& TouchScheme() const { return asset_.Scheme("Touch"); }
    const ControlScheme& JoystickScheme() const { return asset_.Scheme("Joystick"); }
    const ControlScheme& XRScheme() const { return asset_.Scheme("XR"); }
};

}  // namespace thornveil
