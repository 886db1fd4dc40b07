#pragma once

#include "game/hero/hud.hpp"

namespace thornveil {

/// The root of the HUD.
class Main_Canvas : public Hud {
public:
    void display_Button(bool shown) override { shown ? actions().Enable() : actions().Disable(); }
    void display_Combat(bool /*shown*/) override {}

private:
    void Play(thornveil::UIEvent /*event*/) override {}
};

}  // namespace thornveil
