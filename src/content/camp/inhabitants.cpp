/*
 * Builds the viaduct with its walkers, the gallows with their figures, and the watcher with his
 * trigger zone. Each is a prop from the layout to which a scenery component is added and then
 * given its numbers. Walkers are handed over as templates, while the hanged figures are made at
 * once.
 */
#include "content/camp/inhabitants.hpp"

#include <fmt/core.h>

#include "content/camp/camp_art.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "game/scenery/flipbook.hpp"
#include "game/scenery/hangers.hpp"
#include "game/scenery/shadow.hpp"
#include "game/scenery/slave_array.hpp"

namespace thornveil {
namespace {

// The template's function keeps its own copies of the sheet and the steps, since it can run after
// this call has returned.
Template Walker(const Json& sheet, const std::string& name) {
    const std::vector<Sprite> cells = ReadSprites(sheet);
    std::vector<Sprite> steps;
    for (const Json& cell : sheet[name].Items()) {
        // Tested before the cell is used as an index: a picture of 4 cells takes 0 to 3. The same
        // cell may appear several times in a walk.
        if (cell.As<int>() < 0 || cell.As<int>() >= std::ssize(cells)) cell.Fail("is no cell of the picture");
        steps.push_back(cells[cell.As<int>()]);
    }
    return {name, [sheet, steps](Object& walker) {
                auto& animator = walker.Add<Flipbook>();
                // Flipbook is dressed like a plain sprite renderer, and the states are added
                // before Play asks for "Walk" by name.
                Dress(animator, sheet);
                animator.states["Walk"] = steps;
                animator.Play("Walk");
            }};
}

void HangFigure(const Json& sheet, Vec3 place, Object& gallows) {
    Object& figure = NewObject("Prisoner", gallows);
    figure.SetLocalPosition(place);
    auto& animator = figure.Add<Flipbook>();
    Dress(animator, sheet);
    // Poses are numbered from 1 and have one frame each, so a sheet of three cells gives 吊起_1,
    // 吊起_2 and 吊起_3.
    for (int pose = 1; const Sprite& cell : ReadSprites(sheet))
        animator.states[fmt::format("吊起_{}", pose++)] = {cell};
}

}  // namespace

void BuildProcession(const Json& layout, Object& camp) {
    Object& viaduct = PlaceProp(layout, camp);
    viaduct.Add<EdgeCollider>().points = layout["path"].AsList<Vec2>();
    auto& procession = viaduct.Add<SlaveArray>();
    procession._boss = Walker(layout["walkers"], "overseer");
    procession._slave = Walker(layout["walkers"], "prisoner");
    procession.interval = layout["interval"].As<float>();
    procession.speed = layout["speed"].As<float>();
    // Only the low eight bits survive the cast, so the layout must keep this within 0 to 255.
    procession.teams = static_cast<std::uint8_t>(layout["teams"].As<int>());
}

void BuildGallows(const Json& layout, Object& camp) {
    Object& gallows = PlaceProp(layout, camp);
    for (const Vec3 place : ReadPlaces(layout["figures"], "at")) HangFigure(layout["figures"], place, gallows);
    // Child of the gallows, so its "at" is measured from them and not from the camp.
    PlaceProp(layout["lanternLight"], gallows);

    auto& hangers = gallows.Add<Hangers>();
    hangers.curve_X = layout["swingX"].As<Curve>();
    hangers.curve_Y = layout["swingY"].As<Curve>();
    hangers.speed = layout["speed"].As<float>();
    hangers.SetEnabled(false);  // Until the gallows come into view.
}

void BuildWatcher(const Json& layout, Object& camp) {
    // The zone is a sibling of the watcher and not his child, so that his scale of zero below does
    // not shrink it.
    auto& zone = NewObject("Watched Ground", camp).Add<BoxCollider>();
    zone.isTrigger = true;
    zone.offset = layout["zoneCentre"].As<Vec2>();
    zone.size = layout["zoneSize"].As<Vec2>();

    Object& watcher = PlaceProp(layout, camp);
    // Scaled to nothing, he is unseen at first although his object stays active.
    watcher.SetLocalScale(Vec3(0));
    watcher.Add<Shadow>(zone);
}

}  // namespace thornveil
