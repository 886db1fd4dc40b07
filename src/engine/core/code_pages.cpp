#include "engine/core/code_pages.hpp"

#include <sys/mman.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace thornveil {

void ReleaseCodePages() {
    // Each line: "start-end perms offset device inode path", with no path for memory of no file.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        void* start = nullptr;
        void* end = nullptr;
        std::array<char, 5> perms{};
        if (std::sscanf(line.c_str(), "%p-%p %4s", &start, &end, perms.data()) != 3) continue;
        if (std::string_view(perms.data()) != "r-xp" || line.find(" /") == std::string::npos) continue;
        madvise(start, static_cast<char*>(end) - static_cast<char*>(start), MADV_DONTNEED);
    }
}

}  // namespace thornveil
