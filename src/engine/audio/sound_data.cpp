/*
 * Brings sound files in by two ways: a WAV is checked and copied whole into memory, while an Ogg
 * Vorbis file stays open and is decoded piece by piece as `Read` is called. Both throw an
 * `AssetError` for a rate other than `kSampleRate` or more than two channels, so nothing here
 * resamples.
 */
#include "engine/audio/sound_data.hpp"

#include <cstring>

#include "engine/core/read_file.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kChannelsAt = 22, kRateAt = 24, kBitsAt = 34, kDataSizeAt = 40;

// Goes from the last byte to the first, since the file is little-endian: 44 AC 00 00 gives 0xAC44,
// which is 44100. It checks no bounds; `Load` makes sure of a whole header first.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t number = 0;
    for (std::size_t i = size; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return number;
}

}  // namespace

std::shared_ptr<const Pcm> Pcm::Load(const std::string& file) {
    const std::optional<std::string> read = ReadWholeFile(file);
    if (!read) throw AssetError(file + ": cannot be read");
    const std::string& bytes = *read;
    const auto fail = [&](std::string_view why) { return AssetError(fmt::format("{}: {}", file, why)); };
    if (bytes.size() < kHeaderSize || !bytes.starts_with("RIFF")) throw fail("not a WAV file");
    const auto channels = static_cast<int>(NumberAt(bytes, kChannelsAt, 2));
    if ((channels != 1 && channels != 2) || NumberAt(bytes, kRateAt, 4) != kSampleRate ||
        NumberAt(bytes, kBitsAt, 2) != 16) {
        throw fail("not 16-bit mono or stereo at 44.1 kHz");
    }
    // Samples over both channels, not frames: 400 bytes are 200 samples, or 100 stereo frames.
    const std::size_t count = NumberAt(bytes, kDataSizeAt, 4) / 2;
    if (kHeaderSize + 2 * count > bytes.size()) throw fail("cut short");

    auto pcm = std::make_shared<Pcm>();
    pcm->channels = channels;
    pcm->samples.resize(count);
    std::memcpy(pcm->samples.data(), bytes.data() + kHeaderSize, 2 * count);  // Little-endian, as the file.
    return pcm;
}

MusicStream::MusicStream(const std::string& file) : name_(file) {
    if (ov_fopen(file.c_str(), &file_) != 0) throw AssetError(file + ": not an Ogg Vorbis file");
    const vorbis_info* info = ov_info(&file_, -1);
    channels_ = info->channels;
    if (info->rate != kSampleRate || channels_ < 1 || channels_ > 2) {
        // The destructor does not run for a constructor that throws, so the file is closed here.
        ov_clear(&file_);
        throw AssetError(file + ": not mono or stereo at 44.1 kHz");
    }
}

MusicStream::~MusicStream() {
    ov_clear(&file_);
}

float MusicStream::Seconds(const std::string& file) {
    MusicStream stream(file);
    return static_cast<float>(ov_pcm_total(&stream.file_, -1)) / kSampleRate;
}

void MusicStream::Read(float* stereo, std::size_t frames) {
    int section = 0;
    bool rewound = false;
    while (frames > 0) {
        float** decoded = nullptr;
        const long got =
            ov_read_float(&file_, &decoded, static_cast<int>(std::min<std::size_t>(frames, 4096)), &section);
        if (got <= 0) {
            // At the end, or a damaged page: from the start again, and silence if even that gives nothing.
            if (rewound || ov_pcm_seek(&file_, 0) != 0) break;
            // Stays set until something is decoded, so that a file that gives nothing from its
            // start cannot loop forever.
            rewound = true;
            continue;
        }
        rewound = false;
        // In mono the last channel is also channel 0, so both sides get the same sample.
        for (long i = 0; i < got; ++i) {
            *stereo++ = decoded[0][i];
            *stereo++ = decoded[channels_ - 1][i];
        }
        frames -= static_cast<std::size_t>(got);
    }
    // `stereo` has moved along with `frames`, so this fills just the unread rest, and nothing
    // after a full read.
    std::fill_n(stereo, 2 * frames, 0.0f);
}

}  // namespace thornveil
