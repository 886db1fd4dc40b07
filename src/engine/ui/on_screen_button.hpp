#pragma once

#include "engine/input/controls.hpp"
#include "engine/input/input.hpp"
#include "engine/input/on_screen_control.hpp"
#include "engine/ui/button.hpp"

namespace thornveil {

/// Holds a key's control path down for as long as a finger is on it. It looks pressed whenever that path is down,
/// also when the key itself holds it.
class OnScreenButton final : public OnScreenControl, public IPointerHandler {
public:
    using OnScreenControl::OnScreenControl;

    void OnEnable() override {
        Controls& controls = Input::Current().controls;
        watching_ = controls.changed.Subscribe([this](const std::string& path) {
            if (path == Path()) ShowHeld();
        });
        ShowHeld();
    }
    void OnDisable() override {
        watching_.Cancel();
        OnScreenControl::OnDisable();
        ShowPressed(*this, false);
    }
    void OnPointerDown(const Touch& /*touch*/) override { SendValueToControl(kPressed); }
    void OnPointerUp(const Touch& /*touch*/) override { SendValueToControl({0, 0}); }

private:
    void ShowHeld() { ShowPressed(*this, Input::Current().controls.Read(Path()) != Vec2(0)); }

    Subscription watching_;
};

}  // namespace thornveil
