#include "engine/audio/audio_clip.hpp"

#include <filesystem>
#include <fstream>

#include "engine/audio/sound_data.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

// The plain header that the bake writes.
constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kFormatTagAt = 8, kBytesPerSecondAt = 28, kDataTagAt = 36, kDataSizeAt = 40;

std::uint32_t NumberAt(std::string_view header, std::size_t offset) {
    std::uint32_t number = 0;
    for (std::size_t i = 4; i-- > 0;) number = number << 8 | static_cast<unsigned char>(header[offset + i]);
    return number;
}

bool IsWholeWav(std::string_view header, std::uintmax_t fileSize) {
    return header.starts_with("RIFF") && header.substr(kFormatTagAt).starts_with("WAVEfmt ") &&
           header.substr(kDataTagAt).starts_with("data") && NumberAt(header, kBytesPerSecondAt) > 0 &&
           kHeaderSize + NumberAt(header, kDataSizeAt) <= fileSize;
}

/// Its length in seconds.
float CheckWav(const std::string& file) {
    std::string header(kHeaderSize, '\0');
    if (!std::ifstream(file, std::ios::binary).read(header.data(), kHeaderSize)) {
        throw AssetError(file + ": cannot be read");
    }
    if (!IsWholeWav(header, std::filesystem::file_size(file))) throw AssetError(file + ": not a whole WAV file");
    return static_cast<float>(NumberAt(header, kDataSizeAt)) / static_cast<float>(NumberAt(header, kBytesPerSecondAt));
}

std::string TakePath(std::string_view path, std::size_t take) {
    return fmt::format("{}_{}", path, take);
}

}  // namespace

AudioClip AudioClip::Load(const std::string& path) {
    AudioClip clip;
    clip.path_ = path;
    if (Resources::HasFile(path + ".ogg")) {
        clip.streamed_ = true;
        clip.takes_ = {Resources::FilePath(path + ".ogg")};
        clip.length_ = MusicStream::Seconds(clip.File());
        return clip;
    }
    if (Resources::HasFile(path + ".wav")) {
        clip.takes_ = {Resources::FilePath(path + ".wav")};
    } else {
        for (std::size_t take = 1; take == 1 || Resources::HasFile(TakePath(path, take) + ".wav"); ++take) {
            clip.takes_.push_back(Resources::FilePath(TakePath(path, take) + ".wav"));
        }
    }
    for (const std::string& file : clip.takes_) {
        const float length = CheckWav(file);
        if (clip.length_ == 0) clip.length_ = length;
    }
    return clip;
}

AudioClipPtr LoadClip(std::string_view path) {
    return Resources::Load<AudioClip>(path);
}

AudioClips LoadClips(std::initializer_list<std::string_view> paths) {
    AudioClips clips;
    for (const std::string_view path : paths) clips.push_back(LoadClip(path));
    return clips;
}

}  // namespace thornveil
