#pragma once

#include <condition_variable>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/render/texture.hpp"

namespace thornveil {

/// Decodes the files of textures side by side and off this thread, and hands each picture over once it is done, so
/// that those done first go to the driver while the largest still decode.
class DecoderLanes {
public:
    using Decoded = std::pair<std::shared_ptr<const Texture>, Picture>;

    /// On up to `lanes` threads, the largest pictures first.
    DecoderLanes(std::vector<std::shared_ptr<const Texture>> textures, std::size_t lanes);

    /// Waits for those done and not yet taken. Empty once all are taken; then it throws what a decode threw.
    std::vector<Decoded> Take();

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<Decoded> done;
        std::size_t running = 0;
        std::exception_ptr fault;
    };

    static void Run(Shared& shared, const std::vector<std::shared_ptr<const Texture>>& share);

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::vector<std::future<void>> lanes_;
};

}  // namespace thornveil
