#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace thornveil {

/// The bytes of a file, mapped read-only where the system can, so that a page is brought in only when something reads
/// it; else read into memory. Whatever views into it shares it, and it lasts as long as they do.
class MappedFile {
public:
    /// The whole file; nothing when it cannot be read.
    static std::shared_ptr<const MappedFile> Open(const std::string& file);
    /// Bytes held in memory, as those of a file that cannot be mapped are.
    static std::shared_ptr<const MappedFile> Hold(std::string bytes);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {start_, size_}; }
    /// `size` bytes from `offset`, mapped on their own. A read brings in the whole run of pages that the system keeps
    /// of the file together, as far as the mapping reaches: up to two megabytes of a whole file, and no more than its
    /// own pages of a part. Nothing when they do not lie within these bytes.
    std::shared_ptr<const MappedFile> Part(std::size_t offset, std::size_t size) const;

private:
    MappedFile() = default;
    static std::shared_ptr<MappedFile> Map(int descriptor, std::size_t offset, std::size_t size);

    std::string held_;
    const char* start_ = nullptr;
    std::size_t size_ = 0;
    void* mapping_ = nullptr;  ///< Whole pages, from the one that holds `start_`.
    std::size_t mappingSize_ = 0;
    int descriptor_ = -1;  ///< Of a whole file that is mapped, for its parts.
};

}  // namespace thornveil
