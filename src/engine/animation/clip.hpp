#pragma once

#include <array>
#include <bit>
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
    static constexpr std::size_t kFloats = [] {
        if constexpr (std::is_same_v<Value, float>) {
            return std::size_t{1};
        } else {
            return static_cast<std::size_t>(Value::length());
        }
    }();
    static_assert(std::is_trivially_copyable_v<Value> && sizeof(Value) == kFloats * sizeof(float));

public:
    /// What each float of a key that lies in a file is multiplied by, in the order that a `Value` keeps them: how the
    /// file's space turns into ours, which is exact.
    using Signs = std::array<float, kFloats>;

    Keys() = default;
    Keys(std::initializer_list<Value> values) : held_(values) {}
    explicit Keys(std::vector<Value> values) : held_(std::move(values)) {}
    /// `count` keys, `stride` bytes apart from `first`, which must outlast them, each the floats of a `Value` in the
    /// order that it keeps them.
    Keys(const char* first, std::uint32_t count, std::uint32_t stride, const Signs& signs)
        : lying_(first), count_(count), stride_(stride), signs_(signs) {}

    std::size_t size() const { return lying_ ? count_ : held_.size(); }
    bool empty() const { return size() == 0; }
    Value operator[](std::size_t key) const { return lying_ ? ReadLying(lying_ + key * stride_) : held_[key]; }
    Value front() const { return (*this)[0]; }
    Value back() const { return (*this)[size() - 1]; }

private:
    Value ReadLying(const char* key) const {
        std::array<float, kFloats> floats{};
        std::memcpy(floats.data(), key, sizeof floats);  // The bytes need not be aligned.
        for (std::size_t i = 0; i < kFloats; ++i) floats[i] *= signs_[i];
        return std::bit_cast<Value>(floats);
    }

    std::vector<Value> held_;
    const char* lying_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t stride_ = 0;
    Signs signs_{};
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
