#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil {

/// A baked sound. Loading one reads only its header; the samples are read by the device, when it first plays them.
class AudioClip {
public:
    static AudioClip Load(const std::string& path);

    /// In the resource store, such as "sound/ui/click".
    const std::string& Path() const { return path_; }
    std::string File() const;
    /// In seconds.
    float Length() const { return length_; }

private:
    std::string path_;
    float length_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
using AudioClips = std::vector<AudioClipPtr>;

// These throw an `AssetError` for a sound that is missing. One path always gives the same clip.

AudioClipPtr LoadClip(std::string_view path);
AudioClips LoadClips(std::initializer_list<std::string_view> paths);
/// Every take of one sound: `path` + "_1", "_2" and so on.
AudioClips LoadVariants(std::string_view path);

}  // namespace thornveil
