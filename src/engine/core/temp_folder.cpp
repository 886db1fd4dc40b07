/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "engine/core/temp_folder.hpp"

#include <cstdlib>
#include <filesystem>

#include "engine/core/fault.hpp"

namespace thornveil {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "thornveil-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `path_` then holds the real name.
    if (mkdtemp(path_.data()) == nullptr) throw Fault("Cannot make the folder " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace thornveil
