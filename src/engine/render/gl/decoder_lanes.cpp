/*
 * Shares textures out among threads once, at construction, and collects their pictures in one list
 * under a mutex. Each lane appends a picture as it finishes and counts itself out at the end,
 * which is how Take tells a pause from the end. The futures come from std::async, so destroying
 * the object waits for its lanes.
 */
#include "engine/render/gl/decoder_lanes.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace thornveil {

DecoderLanes::DecoderLanes(std::vector<std::shared_ptr<const Texture>> textures, std::size_t lanes) {
    // The largest first, each to the lane with the fewest pixels so far, so that the lanes end together.
    const auto pixels = [](const auto& texture) { return std::int64_t{texture->Width()} * texture->Height(); };
    std::ranges::sort(textures, std::greater{}, pixels);
    std::vector<std::vector<std::shared_ptr<const Texture>>> shares(std::min(lanes, textures.size()));
    std::vector<std::int64_t> loads(shares.size());
    // With two lanes and sizes 9, 5, 4 and 3, the first gets 9 and 3, the second 5 and 4.
    for (auto& texture : textures) {
        const auto lane = std::ranges::min_element(loads) - loads.begin();
        loads[lane] += pixels(texture);
        shares[lane].push_back(std::move(texture));
    }
    // Set before a lane starts, since each one counts this down when it ends.
    shared_->running = shares.size();
    for (auto& share : shares) {
        lanes_.push_back(
            std::async(std::launch::async, [shared = shared_, share = std::move(share)] { Run(*shared, share); }));
    }
}

void DecoderLanes::Run(Shared& shared, const std::vector<std::shared_ptr<const Texture>>& share) {
    for (const auto& texture : share) {
        try {
            Picture picture = texture->Decode();
            const std::scoped_lock lock(shared.mutex);
            shared.done.emplace_back(texture, std::move(picture));
        } catch (...) {
            const std::scoped_lock lock(shared.mutex);
            // The lane goes on with its next texture, and a later fault replaces this one.
            shared.fault = std::current_exception();
        }
        shared.changed.notify_one();
    }
    {
        const std::scoped_lock lock(shared.mutex);
        --shared.running;
    }
    shared.changed.notify_one();
}

std::vector<DecoderLanes::Decoded> DecoderLanes::Take() {
    std::unique_lock lock(shared_->mutex);
    shared_->changed.wait(lock, [&] { return !shared_->done.empty() || shared_->running == 0; });
    // Finished pictures are handed over before the fault is thrown, and it is thrown once.
    if (shared_->done.empty() && shared_->fault) std::rethrow_exception(std::exchange(shared_->fault, nullptr));
    return std::exchange(shared_->done, {});
}

}  // namespace thornveil
