/*
 * Bakes JSON sources into sound files. The kind on the command line picks the path: a score is
 * rendered with the workshop's settings into one stereo Ogg file, while a set of recipes becomes a
 * folder of WAV files, one per take.
 */
#include <array>

#include "ogg.hpp"
#include "recipe.hpp"
#include "score.hpp"
#include "tool_main.hpp"
#include "wav.hpp"

namespace thornveil::bake {
namespace {

using std::filesystem::path;

void BakeEffects(const Json& recipes, const Json& workshop, const path& folder) {
    std::filesystem::remove_all(folder);  // A recipe that is gone leaves no sound behind.
    for (const auto& [name, recipe] : recipes.Members()) {
        std::vector<Signal> takes = RenderTakes(recipe, workshop["materials"], name);
        for (std::size_t take = 0; take < takes.size(); ++take) {
            // Numbers follow from the recipe having "variants", not from the count of takes, so a
            // lone variant is still called name_1.
            const std::string file = recipe.Has("variants") ? name + "_" + std::to_string(take + 1) : name;
            WriteWav(folder / (file + ".wav"), std::array{std::move(takes[take])});
        }
    }
}

void BakeMusic(const Json& score, const Json& workshop, const path& file) {
    // Seeded with the piece's own name, so its noise does not depend on what else is baked.
    Noise noise(file.stem().string());
    Stereo piece = RenderScore(score, workshop, noise);
    WriteOgg(file, std::array{std::move(piece.left), std::move(piece.right)});
}

void Bake(std::string_view kind, const path& workshop, const path& source, const path& folder) {
    if (kind == "music") {
        // The `+=` binds last and appends to the whole path: theme.json ends up as music/theme.ogg
        // in the folder.
        BakeMusic(Json::ReadFile(source), Json::ReadFile(workshop), folder / kind / source.stem() += ".ogg");
    } else {
        BakeEffects(Json::ReadFile(source), Json::ReadFile(workshop), folder / source.stem());
    }
}

}  // namespace
}  // namespace thornveil::bake

int main(int argc, char** argv) {
    using namespace thornveil::bake;
    if (argc != 5) return Usage("bake_sound effects|music WORKSHOP SOURCE FOLDER");
    return Run([&] { Bake(argv[1], argv[2], argv[3], argv[4]); });
}
