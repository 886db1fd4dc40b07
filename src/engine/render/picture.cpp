/*
 * Loads, saves and reworks pictures held as four bytes a pixel, alpha last, row after row.
 * Failures to read or write a file are thrown with its name.
 */
#include "engine/render/picture.hpp"

#include <algorithm>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/fault.hpp"

namespace thornveil {

Picture Picture::Blank(int width, int height) {
    // The vector starts zeroed, so the picture is clear. The cast comes first to have the whole
    // product taken in `size_t`.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
}

Picture Picture::ReadPng(const std::string& file) {
    Picture picture;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &picture.width, &picture.height, nullptr, kChannels), stbi_image_free);
    if (!pixels) throw AssetError(file + ": missing, or not a whole PNG picture");
    // The offset of the row after the last is the length of the data in bytes.
    picture.bytes.assign(pixels.get(), pixels.get() + picture.Offset(0, picture.height));
    return picture;
}

void Picture::SavePng(const std::string& file) const {
    if (!stbi_write_png(file.c_str(), width, height, kChannels, bytes.data(), width * kChannels)) {
        throw Fault(file + ": cannot be written");
    }
}

Color Picture::At(int x, int y) const {
    const auto channel = [&](int index) { return static_cast<float>(bytes.at(Offset(x, y) + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::Premultiply() {
    for (std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += kChannels) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 is 25600 / 255, about 100.4, and
        // gives 100. A second call would darken the colours again.
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * alpha + 127) / 255);
    }
}

bool Picture::IsOpaque() const {
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += kChannels) {
        if (bytes[alpha] != 255) return false;
    }
    return true;
}

// Averages blocks of two by two pixels. An odd side loses its last row or column, so 5 becomes 2,
// but a side of 1 stays 1.
Picture Picture::Halved() const {
    Picture half = Blank(std::max(width / 2, 1), std::max(height / 2, 1));
    // A step of 0 reads the same pixel twice where there is no neighbour, so a side of 1 stays in
    // bounds.
    const std::size_t right = width > 1 ? Offset(1, 0) : 0;
    const std::size_t below = height > 1 ? Offset(0, 1) : 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* from = &bytes[Offset(2 * x, 2 * y)];
            std::uint8_t* to = &half.bytes[half.Offset(x, y)];
            for (int c = 0; c < kChannels; ++c) {
                // Adding 2 rounds halves up: 0, 0, 1 and 1 give 1.
                to[c] = (from[c] + from[c + right] + from[c + below] + from[c + right + below] + 2) / 4;
            }
        }
    }
    return half;
}

}  // namespace thornveil
