/*
 * Measures how often the on-screen controls hide a fighter. Controls are turned into discs and
 * bodies into boxes, both in screen coordinates so that they can be compared. ControlsWatch does
 * this whenever the session reports a played frame, and keeps the two counters behind its share.
 */
#include "playtest/framing.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/on_screen_button.hpp"
#include "game/combat/body_space.hpp"
#include "game/hud/main_canvas.hpp"
#include "game/hud/moving_rocker.hpp"

namespace thornveil::playtest {

namespace {

Disc DiscOf(const UiRect& rect) {
    const Rect area = rect.Area();
    const Vec2 centre = rect.LocalToScreen(area.Centre());
    // The distance is taken between points already on the screen, so scaling is included: a rect
    // 80 wide, shown at double size, gets a radius of 80.
    return {centre, glm::distance(centre, rect.LocalToScreen({area.max.x, area.Centre().y}))};
}

}  // namespace

bool Disc::Covers(const Rect& area) const {
    // Clamping gives the point of the box nearest to the centre. For a disc of radius 5 at (0, 0)
    // and a box that starts at (3, 4), the distance is exactly 5, and a mere touch does not count.
    const Vec2 nearest = glm::clamp(centre, area.min, area.max);
    return glm::distance(nearest, centre) < radius;
}

std::vector<Disc> ControlsOnScreen() {
    std::vector<Disc> discs;
    Object& controls = *Main_Canvas::_main()->parent_Joystick;
    for (const MovingRocker* stick : controls.GetAllInChildren<MovingRocker>()) {
        discs.push_back(DiscOf(*stick->_rect_Original));
    }
    for (const OnScreenButton* button : controls.GetAllInChildren<OnScreenButton>()) {
        discs.push_back(DiscOf(button->Owner().Require<UiRect>()));
    }
    return discs;
}

Rect BodyOnScreen(const CombatModule& fighter) {
    const Camera& camera = *Camera::Main();
    const auto& body = fighter.Owner().Require<BodySpace>();
    const Vec3 feet = fighter.position();
    const Vec3 reach(body.radius, 0, 0);
    const Vec3 head(0, body.height, 0);
    Rect area = Rect::Nothing();
    for (const Vec3 corner : {feet - reach, feet + reach, feet - reach + head, feet + reach + head}) {
        area.Include(Vec2(camera.WorldToScreen(corner)));
    }
    return area;
}

ControlsWatch::ControlsWatch(Session& session) : watching_(session.framePlayed.Subscribe([this] { Watch(); })) {}

void ControlsWatch::Watch() {
    const Main_Canvas* hud = Main_Canvas::_main().Get();
    const ZavAI::ComBatAI_A* opponent =
        hud && hud->_training && Session::Training().IsRunning() ? Session::Opponent() : nullptr;
    if (!opponent || !opponent->HasStarted() || opponent->isDeath || Session::Hero().isDeath) return;
    if (!hud->display_Button() || !Camera::Main()) return;
    // Counted only after the checks above, so that frames before the start, after a death or
    // without controls do not thin out the share.
    ++fightFrames_;
    const std::vector<Disc> controls = ControlsOnScreen();
    const bool covered =
        std::ranges::any_of(std::array{BodyOnScreen(Session::Hero()), BodyOnScreen(*opponent)}, [&](const Rect& body) {
            return std::ranges::any_of(controls, [&](const Disc& disc) { return disc.Covers(body); });
        });
    // Adds one at most, even when several discs lie over both bodies, so the share cannot exceed
    // 1.
    covered_ += covered ? 1 : 0;
}

}  // namespace thornveil::playtest
