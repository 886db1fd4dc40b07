/*
 * Runs an exhibit's caption, cast and clean-up. Cast hands its opponent to Adopt, Adopt registers
 * the destruction through OnClosing, and Close raises that event before it destroys the stage
 * itself.
 */
#include "content/scenes/test_scene/exhibit.hpp"

#include "engine/scene/template.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

void Exhibit::Say(std::string text) const {
    caption->Owner().Parent()->SetActive(!text.empty());
    caption->text = std::move(text);
}

ZavAI::ComBatAI_A& Exhibit::Cast(const std::string& name, float x) {
    Object& object = Adopt(Instantiate("Opponents/" + name));
    object.name = name;  // Dialogue scripts find their speakers by name.
    object.SetPosition({x, 0, 0});
    auto& opponent = object.Require<ZavAI::ComBatAI_A>();
    // With the hero at -5, an opponent at 5 gets false and faces left.
    opponent.direction_Right(x < Main::Position().x);
    return opponent;
}

Object& Exhibit::Adopt(Object& object) {
    OnClosing([adopted = RefTo(object)] {
        // The object may have been destroyed before the exhibit closes.
        if (adopted) Destroy(*adopted);
    });
    return object;
}

void Exhibit::Close() {
    closing_.Raise();
    Say("");
    Owner().SetActive(false);
    Destroy(Owner());
}

}  // namespace thornveil
