#pragma once

#include <vector>

#include "engine/scene/object.hpp"

namespace thornveil {

/// The game scene's gate: keeps some components off until the platform's login and age check have let the player in.
class Main_Start final : public Component {
public:
    using Gated = std::vector<Ref<Component>>;

    Gated disabe;
    Ref<Object> mainUI;  ///< Shown by the start button.

    /// Whether the start button has been pressed in this run.
    static bool& gameStart();
    /// The age check's last answer; -1 while one is awaited.
    static int& addictionCode();

    /// The start button.
    void StartGame();

    void Start() override;

private:
    /// These belong to no object, and run to their end even when the gate's scene has gone.
    static Routine Initialization(Gated gated);
    static Routine CheckAge(Gated gated, std::string userIdentifier);
};

}  // namespace thornveil
