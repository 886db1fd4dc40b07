/*
 * Finds and reads baked files under the asset folder, and looks up stored resources by type and
 * path, making a registered one when it is first asked for.
 */
#include "engine/scene/resources.hpp"

#include <filesystem>

#include "engine/core/read_file.hpp"

namespace thornveil {

std::string Resources::FilePath(std::string_view file) {
    return fmt::format("{}/{}", Engine::Current().Settings().assetFolder, file);
}

bool Resources::HasFile(std::string_view file) {
    // With an error code to fill, a failed lookup counts as no file and does not throw.
    std::error_code ignored;
    return std::filesystem::is_regular_file(FilePath(file), ignored);
}

std::optional<std::string> Resources::TryReadFile(std::string_view file) {
    return ReadWholeFile(FilePath(file));
}

std::string Resources::ReadFile(std::string_view file) {
    auto content = TryReadFile(file);
    if (!content) throw AssetError(FilePath(file) + ": cannot be read");
    return std::move(*content);
}

Json Resources::ReadJson(std::string_view path) {
    return Json::ReadFile(FilePath(path) + ".json");
}

std::shared_ptr<void> Resources::FindEntry(std::type_index type, std::string_view path) {
    const auto found = entries_.find({type, std::string(path)});
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    // If `make` throws, nothing is stored and the next lookup calls it again. Entries put in by
    // `Load` already have `made` set.
    if (!entry.made) entry.made = entry.make();
    return entry.made;
}

}  // namespace thornveil
