#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <vorbis/vorbisfile.h>

namespace thornveil {

/// The rate of every sound and of the output, in frames a second.
inline constexpr int kSampleRate = 44100;

/// A short sound, whole in memory: one or two channels, interleaved, kept as the 16-bit samples of its file, which is
/// half the memory of floats and reads as the same values.
struct Pcm {
    static constexpr float kFullScale = 32768;

    int channels = 1;
    std::vector<std::int16_t> samples;

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    /// From -1 to 1.
    float At(std::size_t sample) const { return static_cast<float>(samples[sample]) / kFullScale; }
    /// Reads the plain 16-bit WAV that the bake writes. Throws an `AssetError`.
    static std::shared_ptr<const Pcm> Load(const std::string& file);
};

/// A long Ogg Vorbis piece, decoded a little at a time by whoever mixes it, and looped without a gap.
class MusicStream {
public:
    /// Reads only the headers. Throws an `AssetError`.
    explicit MusicStream(const std::string& file);
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;
    ~MusicStream();

    /// The length of a file, in seconds, from its headers. Throws an `AssetError`.
    static float Seconds(const std::string& file);

    /// Fills `frames` stereo frames, interleaved, going on from the start after the end.
    void Read(float* stereo, std::size_t frames);

private:
    OggVorbis_File file_{};
    std::string name_;
    int channels_ = 2;
};

}  // namespace thornveil
