#include "engine/core/read_file.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

namespace thornveil {

std::optional<std::string> ReadWholeFile(const std::string& file) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) return std::nullopt;

    std::string content;
    // Room for all of it at once, and not a copy of it at each doubling.
    if (std::fseek(stream.get(), 0, SEEK_END) == 0) {
        content.reserve(static_cast<std::size_t>(std::max(std::ftell(stream.get()), 0L)));
        if (std::fseek(stream.get(), 0, SEEK_SET) != 0) return std::nullopt;
    }
    std::array<char, 1 << 16> block;
    while (std::feof(stream.get()) == 0) {
        const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get());
        if (std::ferror(stream.get()) != 0) return std::nullopt;
        content.append(block.data(), count);
    }
    return content;
}

}  // namespace thornveil
