#include <iostream>

#include "body.hpp"
#include "gltf/write_model.hpp"
#include "motion/clip_book.hpp"

namespace thornveil::bake {
namespace {

void BakeFighter(const std::filesystem::path& folder, const std::filesystem::path& target) {
    const Body body = BuildBody(folder);
    ClipBook book;
    book.ReadFolder(folder);

    std::vector<BakedClip> clips;
    for (const Timeline& timeline : book.Timelines()) clips.push_back(BakeClip(body.skeleton, timeline));
    WriteModel(body, clips, target);
}

}  // namespace
}  // namespace thornveil::bake

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bake_fighter FOLDER MODEL.glb\n";
        return 2;
    }
    try {
        thornveil::bake::BakeFighter(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
