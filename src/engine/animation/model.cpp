/*
 * Loads models and looks up their parts by name. Load turns a resource path into a file for Read,
 * which maps and imports it and turns a standard exception from the import into an AssetError that
 * names the file.
 */
#include "engine/animation/model.hpp"

#include <algorithm>

#include "engine/animation/gltf_import.hpp"
#include "engine/core/mapped_file.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {

Model Model::Load(const std::string& path) {
    return Read(Resources::FilePath(FileOf(path)));
}

std::string Model::FileOf(const std::string& path) {
    return path + ".glb";
}

Model Model::Read(const std::string& file) {
    const std::shared_ptr<const MappedFile> bytes = MappedFile::Open(file);
    if (!bytes) throw AssetError(file + ": cannot be read");
    try {
        return ImportGltf(bytes);
    } catch (const std::exception& error) {
        throw AssetError(file + ": " + error.what());
    }
}

// The pointer leads into `clips`, so it holds only while that list is unchanged.
const Clip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::optional<size_t> Model::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &ModelBone::name);
    if (found == bones.end()) return std::nullopt;
    return found - bones.begin();
}

// Accepts a pose of any length, even an empty one.
void Model::ResetToRest(Pose& pose) const {
    pose.resize(bones.size());
    std::ranges::transform(bones, pose.begin(), &ModelBone::rest);
}

}  // namespace thornveil
