/*
 * Turns resource paths into clips while reading no samples: `Load` checks the 44-byte WAV header
 * and takes the length from it. The free functions go through the resource store and settle which
 * file a path means, a plain one or numbered takes. A file that is short or malformed ends in an
 * `AssetError`.
 */
#include "engine/audio/audio_clip.hpp"

#include <filesystem>
#include <fstream>

#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

constexpr std::string_view kExtension = ".wav";

// The plain header that the bake writes.
constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kFormatTagAt = 8, kBytesPerSecondAt = 28, kDataTagAt = 36, kDataSizeAt = 40;

// Little-endian, as WAV stores its numbers, whatever the machine: the bytes 44 AC 00 00 give
// 0xAC44, which is 44100.
std::uint32_t NumberAt(std::string_view header, std::size_t offset) {
    std::uint32_t number = 0;
    for (std::size_t i = 4; i-- > 0;) number = number << 8 | static_cast<unsigned char>(header[offset + i]);
    return number;
}

// The rate must be above zero because `Load` divides by it. Bytes after the samples are allowed,
// but a file cut short is not.
bool IsWholeWav(std::string_view header, std::uintmax_t fileSize) {
    return header.starts_with("RIFF") && header.substr(kFormatTagAt).starts_with("WAVEfmt ") &&
           header.substr(kDataTagAt).starts_with("data") && NumberAt(header, kBytesPerSecondAt) > 0 &&
           kHeaderSize + NumberAt(header, kDataSizeAt) <= fileSize;
}

}  // namespace

AudioClip AudioClip::Load(const std::string& path) {
    AudioClip clip;
    clip.path_ = path;
    const std::string file = clip.File();
    std::string header(kHeaderSize, '\0');
    if (!std::ifstream(file, std::ios::binary).read(header.data(), kHeaderSize)) {
        throw AssetError(file + ": cannot be read");
    }
    if (!IsWholeWav(header, std::filesystem::file_size(file))) throw AssetError(file + ": not a whole WAV file");

    // Data size over byte rate: 176400 bytes at 88200 a second last 2 seconds.
    clip.length_ =
        static_cast<float>(NumberAt(header, kDataSizeAt)) / static_cast<float>(NumberAt(header, kBytesPerSecondAt));
    return clip;
}

std::string AudioClip::File() const {
    return Resources::FilePath(fmt::format("{}{}", path_, kExtension));
}

AudioClipPtr LoadClip(std::string_view path) {
    // A sound baked in takes has no file of its plain name; its first take stands for it.
    if (!Resources::HasFile(fmt::format("{}{}", path, kExtension))) {
        if (const std::string first = fmt::format("{}_1", path); Resources::HasFile(first + std::string(kExtension))) {
            return Resources::Load<AudioClip>(first);
        }
    }
    return Resources::Load<AudioClip>(path);
}

AudioClips LoadClips(std::initializer_list<std::string_view> paths) {
    AudioClips clips;
    for (const std::string_view path : paths) clips.push_back(LoadClip(path));
    return clips;
}

// The first take is loaded without a check, so a missing set fails in the load and does not give
// an empty list. Counting stops at the first gap: with takes 1, 2 and 4, only 1 and 2 are loaded.
AudioClips LoadVariants(std::string_view path) {
    AudioClips clips;
    do {
        clips.push_back(LoadClip(fmt::format("{}_{}", path, clips.size() + 1)));
    } while (Resources::HasFile(fmt::format("{}_{}{}", path, clips.size() + 1, kExtension)));
    return clips;
}

}  // namespace thornveil
