#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/pose.hpp"
#include "engine/core/mapped_file.hpp"

namespace thornveil {

struct ClipEvent {
    float time = 0;  ///< Seconds into the clip.
    int id = 0;
};

/// A value for each key of a track: held, or read where they lie in the file that the clip came from, so that the keys
/// of a clip that never plays are never brought in.
template <typename Value>
class Keys {
public:
    static_assert(std::is_trivially_copyable_v<Value>);
    /// Turns the bytes of one key, where it lies, into a value.
    using Reader = Value (*)(const char* key);

    Keys() = default;
    Keys(std::initializer_list<Value> values) : held_(values) {}
    explicit Keys(std::vector<Value> values) : held_(std::move(values)) {}
    /// `count` keys, `stride` bytes apart from `first`, which must outlast them. Without a reader each is the bytes of
    /// a value as it is.
    Keys(const char* first, std::uint32_t count, std::uint32_t stride, Reader read = nullptr)
        : lying_(first), count_(count), stride_(stride), read_(read) {}

    std::size_t size() const { return lying_ ? count_ : held_.size(); }
    bool empty() const { return size() == 0; }
    Value operator[](std::size_t key) const { return lying_ ? ReadLying(lying_ + key * stride_) : held_[key]; }
    Value front() const { return (*this)[0]; }
    Value back() const { return (*this)[size() - 1]; }

private:
    Value ReadLying(const char* key) const {
        if (read_) return read_(key);
        Value value;
        std::memcpy(&value, key, sizeof value);  // The bytes need not be aligned, nor hold a Value as C++ sees it.
        return value;
    }

    std::vector<Value> held_;
    const char* lying_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t stride_ = 0;
    Reader read_ = nullptr;
};

/// The keys of one property of one bone: a value for each of its set's times.
template <typename Value>
struct Track {
    size_t bone = 0;
    Keys<Value> values;
};

/// Tracks that are keyed at the same times, so that a sample finds its place among the keys once for all of them.
struct TrackSet {
    Keys<float> times;  ///< Seconds, in order.
    std::vector<Track<Vec3>> positions;
    std::vector<Track<Quat>> rotations;
    std::vector<Track<Vec3>> scales;
};

/// One motion of one model.
struct Clip {
    std::string name;
    float length = 0;  ///< Seconds.
    bool loop = false;
    std::vector<ClipEvent> events;  ///< In time order.
    std::vector<TrackSet> tracks;
    std::shared_ptr<const MappedFile> file;  ///< Where the keys that it does not hold lie.

    /// Writes the bones that the clip moves and leaves the rest. Past its end a clip wraps if it loops, else holds.
    void Sample(float seconds, Pose& pose) const;
};

}  // namespace thornveil
