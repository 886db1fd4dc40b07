/*
 * Encodes channels of samples as one Ogg Vorbis file. WriteOgg checks the samples, then feeds them
 * in pieces to an Encoder, which writes the headers when it is made and pages as they fill up.
 * Samples become blocks, blocks become packets and packets become pages, and Drain moves all that
 * is ready along this path. Finish must follow the last piece, as it is what ends the stream.
 */
#include "ogg.hpp"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace thornveil::bake {
namespace {

// About 130 kbit/s for stereo: the music is soft, wide and reverberant, which a lower rate smears audibly.
constexpr float kQuality = 0.4f;
constexpr int kFramesPerWrite = 1024;

/// The encoder's state, released in reverse order.
class Encoder {
public:
    Encoder(int channels, std::ofstream& out) : out_(out) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, static_cast<long>(kSampleRate), kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses the format");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // The serial number only tells apart streams that share a file, and here there is one.
        ogg_stream_init(&stream_, 1);

        ogg_packet header{}, comments{}, codebooks{};
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The headers end a page of their own, as decoders expect.
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) Write(page);
    }
    // The C structs own memory and point to each other, so a copy would release it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    void Encode(std::span<const Signal> channels, std::size_t from, std::size_t frames) {
        // The library lends this buffer, one array per channel, and takes the samples over when
        // told how many were written.
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
        for (std::size_t c = 0; c < channels.size(); ++c) {
            for (std::size_t i = 0; i < frames; ++i) buffer[c][i] = channels[c][from + i];
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
        Drain();
    }

    void Finish() {
        // Zero frames mark the end of the stream, which lets the encoder release the samples that
        // it still holds back.
        vorbis_analysis_wrote(&dsp_, 0);
        Drain();
    }

private:
    void Drain() {
        // One call to Encode may yield no block or several, as the encoder gathers samples until a
        // block is full.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is asked for here, because packets come from the bitrate manager below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp_, &packet) != 0;) {
                ogg_stream_packetin(&stream_, &packet);
                // At the end of the stream this also sends out the last page.
                for (ogg_page page; ogg_stream_pageout(&stream_, &page) != 0;) Write(page);
            }
        }
    }

    void Write(const ogg_page& page) {
        out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    std::ofstream& out_;
    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

}  // namespace

void WriteOgg(const std::filesystem::path& file, std::span<const Signal> channels) {
    // There must be at least one channel, and none may be shorter than the first, whose length is
    // used for all.
    const std::size_t frames = channels.front().size();
    for (const Signal& channel : channels) {
        for (const float sample : channel) {
            // The negation also catches NaN. Checking before the file is opened leaves an earlier
            // one untouched if the samples are bad.
            if (!(std::abs(sample) <= 1)) throw std::runtime_error(file.stem().string() + " is out of range");
        }
    }

    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    {
        Encoder encoder(static_cast<int>(channels.size()), out);
        for (std::size_t from = 0; from < frames; from += kFramesPerWrite) {
            // The last piece is whatever remains: 2500 frames go in as 1024, 1024 and 452.
            encoder.Encode(channels, from, std::min<std::size_t>(kFramesPerWrite, frames - from));
        }
        encoder.Finish();
    }
    // A stream that has failed stays failed, so this one check covers every page written above.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace thornveil::bake
