#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/render/packing.hpp"
#include "tool_main.hpp"

namespace {

using thornveil::Picture;

void Write(const std::string& file, int width, int height, int channels, const unsigned char* pixels) {
    if (!stbi_write_png(file.c_str(), width, height, channels, pixels, width * channels)) {
        throw std::runtime_error("cannot be written");
    }
}

/// Writes the picture again with no filter on its rows. It takes about a third more bytes, and the largest decode in
/// about two thirds of the time, which the title, with the largest pictures of the camp, waits for. The pixels stay as
/// they were. Where most of a large picture is clear, only its visible areas are written, side by side, and the
/// `.layout` beside it says where each came from: the driver then keeps only those.
void Bake(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &width, &height, &channels, 0), stbi_image_free);
    if (!pixels) throw std::runtime_error("not a PNG picture");
    stbi_write_force_png_filter = 0;

    const std::filesystem::path layoutFile = std::filesystem::path(file).replace_extension(".layout");
    std::filesystem::remove(layoutFile);
    if (channels == Picture::kChannels) {
        const Picture picture{
            width, height, {pixels.get(), pixels.get() + (std::size_t{Picture::kChannels} * width * height)}};
        if (const auto packed = thornveil::Pack(picture)) {
            const Picture& stored = packed->picture;
            Write(file, stored.width, stored.height, Picture::kChannels, stored.bytes.data());
            std::ofstream(layoutFile) << packed->layout.Text();
            return;
        }
    }
    Write(file, width, height, channels, pixels.get());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace thornveil::bake;
    if (argc != 2) return Usage("bake_picture PNG");
    return Run([&] { Bake(argv[1]); }, argv[1]);
}
