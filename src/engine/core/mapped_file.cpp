/*
 * Opens a file as a read-only mapping and falls back to a copy in memory when that fails. Either
 * way `start_` and `size_` describe the bytes, so readers need not know which it is. Only a mapped
 * whole file keeps its descriptor, from which its parts are mapped.
 */
#include "engine/core/mapped_file.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/read_file.hpp"

namespace thornveil {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::string& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        struct stat status{};
        // An empty file cannot be mapped, and one that is not a regular file may change its size under the mapping.
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            if (auto mapped = Map(descriptor, 0, static_cast<std::size_t>(status.st_size))) {
                // From here the object closes the descriptor; on the failing paths it is closed
                // below.
                mapped->descriptor_ = descriptor;
                return mapped;
            }
        }
        close(descriptor);
    }
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) return nullptr;
    return Hold(std::move(*bytes));
}

std::shared_ptr<const MappedFile> MappedFile::Hold(std::string bytes) {
    std::shared_ptr<MappedFile> held(new MappedFile);
    held->held_ = std::move(bytes);
    // Taken after the move, because a short string keeps its bytes inside the object and they
    // change address with it.
    held->start_ = held->held_.data();
    held->size_ = held->held_.size();
    return held;
}

std::shared_ptr<MappedFile> MappedFile::Map(int descriptor, std::size_t offset, std::size_t size) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // A mapping must start on a page boundary. With pages of 4096, offset 5000 and size 100 give a
    // mapping from 4096 of length 1004, and `start_` lies 904 bytes into it.
    const std::size_t first = offset / page * page;
    const std::size_t length = offset + size - first;
    void* mapping = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, descriptor, static_cast<off_t>(first));
    if (mapping == MAP_FAILED) return nullptr;
    std::shared_ptr<MappedFile> mapped(new MappedFile);
    mapped->mapping_ = mapping;
    mapped->mappingSize_ = length;
    mapped->start_ = static_cast<const char*>(mapping) + (offset - first);
    mapped->size_ = size;
    return mapped;
}

MappedFile::~MappedFile() {
    if (mapping_) munmap(mapping_, mappingSize_);
    if (descriptor_ >= 0) close(descriptor_);
}

std::shared_ptr<const MappedFile> MappedFile::Part(std::size_t offset, std::size_t size) const {
    // Subtracts where adding `offset` and `size` could overflow.
    if (offset > size_ || size > size_ - offset) return nullptr;
    // A part has no descriptor, so a part of a part is copied.
    if (descriptor_ >= 0 && size > 0) {
        if (auto part = Map(descriptor_, offset, size)) return part;
    }
    return Hold(std::string(Bytes().substr(offset, size)));
}

}  // namespace thornveil
