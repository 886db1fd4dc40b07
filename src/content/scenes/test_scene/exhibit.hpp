#pragma once

#include <functional>

#include "engine/ui/text.hpp"
#include "game/enemies/combat_ai_a.hpp"

namespace thornveil {

/// The stage of one showing in the test scene. What is put under its object, or cast, goes when it closes.
class Exhibit : public Component {
public:
    /// What an exhibit does, from its opening to its end.
    using Script = Routine (*)(Ref<Exhibit>);

    Ref<Text> caption;

    /// Says what is being shown; nothing hides the caption.
    void Say(std::string text) const;
    /// Brings on an opponent of that name, who stands at `x` and faces the hero.
    ZavAI::ComBatAI_A& Cast(const std::string& name, float x);
    /// Takes an object that cannot be its child, to destroy it on closing.
    Object& Adopt(Object& object);
    /// An exhibit may be left at any moment, so whatever it must put right goes here.
    void OnClosing(std::function<void()> action) { closing_.Subscribe(*this, std::move(action)); }
    void Close();

private:
    Event<> closing_;
};

}  // namespace thornveil
