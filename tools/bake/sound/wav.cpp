/*
 * Builds the whole file in memory, header first, then the samples of all channels frame by frame,
 * and opens it for writing last, so that a sample out of range leaves a file already there
 * untouched. The first channel gives the length, so there must be at least one.
 */
#include "wav.hpp"

#include <fstream>
#include <stdexcept>
#include <string>

namespace thornveil::bake {
namespace {

constexpr std::size_t kSampleBytes = 2;
constexpr float kFullScale = 32767;

void AppendLittleEndian(std::string& bytes, std::size_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

std::string Header(std::size_t channels, std::size_t frames) {
    constexpr std::size_t kRestOfHeader = 36, kFormatSize = 16, kPcm = 1;
    const std::size_t frameBytes = channels * kSampleBytes;
    std::string bytes = "RIFF";
    // Counts what follows this field: 36 bytes of header and the samples. 100 frames of one
    // channel give 236.
    AppendLittleEndian(bytes, kRestOfHeader + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatSize, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, Samples(1), 4);
    AppendLittleEndian(bytes, Samples(1) * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameBytes, 4);
    return bytes;
}

}  // namespace

void WriteWav(const std::filesystem::path& file, std::span<const Signal> channels) {
    const std::size_t frames = channels.front().size();
    std::string bytes = Header(channels.size(), frames);
    bytes.reserve(bytes.size() + frames * channels.size() * kSampleBytes);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const Signal& channel : channels) {
            // Negated, because no comparison with NaN holds, and so NaN is caught as well.
            if (!(std::abs(channel[frame]) <= 1)) throw std::runtime_error(file.stem().string() + " is out of range");
            // The cast maps negative samples to two's complement: -1 becomes -32767, stored as
            // 0x8001.
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lrint(channel[frame] * kFullScale)),
                               kSampleBytes);
        }
    }

    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushed before the test, so that a failure to write out the buffer shows.
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace thornveil::bake
