#include "body.hpp"
#include "gltf/write_model.hpp"
#include "motion/clip_book.hpp"
#include "tool_main.hpp"

namespace thornveil::bake {
namespace {

void BakeFighter(const std::filesystem::path& folder, const std::filesystem::path& target) {
    const Body body = BuildBody(folder);
    ClipBook book;
    book.ReadFolder(folder);

    const Outline outline = OutlineOf(body);
    std::vector<BakedClip> clips;
    for (const Timeline& timeline : book.Timelines()) clips.push_back(BakeClip(body.skeleton, timeline, &outline));
    WriteModel(body, clips, target);
}

}  // namespace
}  // namespace thornveil::bake

int main(int argc, char** argv) {
    using namespace thornveil::bake;
    if (argc != 3) return Usage("bake_fighter FOLDER MODEL.glb");
    return Run([&] { BakeFighter(argv[1], argv[2]); });
}
