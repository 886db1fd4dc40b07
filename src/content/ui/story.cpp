/*
 * Registers the templates of the story mode: the speech bubble and one level for each index. The
 * levels get their narration and thoughts from text resources named after the index, read through
 * Script.
 */
#include "content/ui/story.hpp"

#include "content/ui/kit.hpp"
#include "engine/scene/template.hpp"
#include "game/data/game_data.hpp"
#include "game/modes/story_level.hpp"

namespace thornveil {

namespace {

using namespace kit;

/// The bubble is measured in world units, and what it shows in hundredths of one.
void BuildBubble(Object& root) {
    constexpr float kLift = 0.42f;  // clears a hat or a helm
    constexpr float kArtPixelsPerUnit = 200;
    PlaceObject(root, At(kCentre, {0, 0}, {0, 0}));
    Brush(root, "diamond", Around(kBottom, {0, kLift - 0.06f}, {0.4f, 0.4f}), kInk);
    Image& backing = Brush(root, "patch", {kBottomLeft, kTopRight, kCentre, {0, kLift}, {0.36f, 0.2f}}, kInk);
    backing.pixelsPerUnitMultiplier = kArtPixelsPerUnit;

    Text& text = Paragraph(root, "", At(kTopLeft, {0.05f, kLift - 0.05f}, {540, 0}), 27, kWhite);
    // Scales only the text, not its position: the width of 540 becomes 5.4 world units and the
    // size 27 becomes 0.27.
    text.Owner().SetLocalScale(Vec3(0.01f));
    text.richText = false;
    root.Add<Box_Dialog>()._text = RefTo(text);
}

void BuildLevel(Object& root, int index) {
    auto& level = root.Add<StoryLevel>();
    // Looked up when a level is built, so the training ground must exist by then.
    level.home = RefTo(RequireObject("TrainingGround").Require<Level>());
    level.narration = Script(fmt::format("Story/Narration_{}", index));
    level.thoughts = Script(fmt::format("Story/Thoughts_{}", index));
    level.wayBack = "Back to the training ground";
}

}  // namespace

std::vector<Text_str> Script(const std::string& name) {
    std::vector<Text_str> lines = Extend_C::LoadText_str("Texts/" + name);
    // Drops a single empty line at the end; with two of them, one stays.
    if (!lines.empty() && lines.back().text.empty()) lines.pop_back();
    return lines;
}

void AddStoryTemplates() {
    AddTemplate(std::string(Box_Dialog::kTemplate), BuildBubble);
    // Includes the last level, so a kLastLevel of 3 gives four templates.
    for (int index = 0; index <= GameData::kLastLevel; ++index) {
        AddTemplate(fmt::format("Level/Level_{0}", index), [index](Object& root) { BuildLevel(root, index); });
    }
}

}  // namespace thornveil
