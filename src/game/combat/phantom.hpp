#pragma once

#include <vector>

#include "game/combat/combat_module.hpp"

namespace thornveil {

class Renderer;
class TrailRenderer;

/// An afterimage: a tinted copy of a fighter that replays a clip or two, may freeze, and fades. It cannot be struck.
/// Fighters keep a pool of them, made from the template "Phantom/" + their controller's name.
class Phantom : public CombatModule {
public:
    using Clips = std::vector<const Clip*>;

    static constexpr const char* TagName = "Phantom";
    static constexpr float ExistenceTime = 0.35f;  ///< The opacity that it starts with.
    static constexpr float kNeverFreeze = 1;       ///< As an end time.

    Signal<int> AnimationEvent;  ///< Its clip events. Cleared whenever it hides.
    Color color{1, 1, 1, 0};

    /// Shows it playing `clips` (two blend by `weight`) from the normalised time `playtime`, frozen once past
    /// `endTime`. It fades when `enumerator` has ended. One that is still on screen starts over.
    void StartsClip(const Clips& clips, Vec3 position, bool rigth, Color tint, float playtime, float endTime,
                    float weight, Routine enumerator = {});
    /// The same, but it never freezes, and goes on to `nextClip` when its animator's "Next" is set.
    void StartsClip(const Clips& clips, Vec3 position, bool rigth, Color tint, float playtime, const Clip* nextClip,
                    float weight, Routine enumerator = {});
    /// Shows it where `fighter` stands, going on with the move that he is in.
    void Mirror(const CombatModule& fighter, Color tint, float endTime, Routine enumerator = {});

    void Disappear();
    bool IsShown() const { return Owner().IsActive(); }

    HitType ReceiveAttack(const HitData_Enemy& /*value*/) override { return HitType::规避; }
    /// Its blade strikes nothing, but leaves a trail as the real one would.
    void Event(int value) override;

protected:
    void StartMethod() override;

private:
    /// False when there is nothing to show.
    bool Show(const Clips& clips, Vec3 position, bool rigth, Color tint, float playtime, float weight);
    void Initialization(Vec3 position, bool rigth, Color tint);
    bool FillSlot(std::string_view slot, const Clip* clip);
    void Paint(Color tint);
    Routine Main(Routine enumerator);
    Routine Pause(float endTim);

    std::vector<Ref<Renderer>> renderers;
    Ref<TrailRenderer> trail_;
};

}  // namespace thornveil
