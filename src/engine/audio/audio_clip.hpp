#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil {

/// A baked sound: a WAV file in memory, or several takes of one, or an Ogg Vorbis piece that is streamed. Loading one
/// reads only its headers; the samples are read when it first plays.
class AudioClip {
public:
    static AudioClip Load(const std::string& path);

    /// In the resource store, such as "sound/ui/click".
    const std::string& Path() const { return path_; }
    /// The file of its first take.
    const std::string& File() const { return takes_.front(); }
    /// Every take's file. Each playing picks one.
    const std::vector<std::string>& Takes() const { return takes_; }
    bool IsStreamed() const { return streamed_; }
    /// In seconds; of the first take.
    float Length() const { return length_; }

private:
    std::string path_;
    std::vector<std::string> takes_;
    bool streamed_ = false;
    float length_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
using AudioClips = std::vector<AudioClipPtr>;

// These throw an `AssetError` for a sound that is missing. One path always gives the same clip.

/// "path.ogg", "path.wav", or the takes "path_1.wav", "path_2.wav" and so on as one clip.
AudioClipPtr LoadClip(std::string_view path);
AudioClips LoadClips(std::initializer_list<std::string_view> paths);

}  // namespace thornveil
