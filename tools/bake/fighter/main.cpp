/*
 * Bakes one fighter from the command line: its folder becomes a body and a set of clips, which go
 * into a single model file. The depfile is optional and comes last, when the bake has done its
 * reading.
 */
#include "body.hpp"
#include "depfile.hpp"
#include "gltf/write_model.hpp"
#include "motion/clip_book.hpp"
#include "source_line.hpp"
#include "tool_main.hpp"

namespace thornveil::bake {
namespace {

void BakeFighter(const std::filesystem::path& folder, const std::filesystem::path& target) {
    const Body body = BuildBody(folder);
    ClipBook book;
    book.ReadFolder(folder);

    // Taken from the body once and shared by all clips.
    const Outline outline = OutlineOf(body);
    std::vector<BakedClip> clips;
    for (const Timeline& timeline : book.Timelines()) clips.push_back(BakeClip(body.skeleton, timeline, &outline));
    WriteModel(body, clips, target);
}

}  // namespace
}  // namespace thornveil::bake

int main(int argc, char** argv) {
    using namespace thornveil::bake;
    if (argc != 3 && argc != 4) return Usage("bake_fighter FOLDER MODEL.glb [DEPFILE]");
    return Run([&] {
        BakeFighter(argv[1], argv[2]);
        if (argc == 4) WriteDepfile(argv[3], argv[2], SourceLine::FilesRead());
    });
}
