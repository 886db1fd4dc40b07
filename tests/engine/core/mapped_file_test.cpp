/*
 * Checks that a file opened from disk and bytes held in memory obey the same rules: both give
 * their exact content, hand out parts and refuse ranges that run past the end.
 */
#include "engine/core/mapped_file.hpp"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/temp_folder.hpp"

namespace thornveil {
namespace {

/// Bytes that differ from page to page, more of them than a page holds.
std::string Pattern() {
    std::string bytes(10000, '\0');
    // The pattern repeats every 251 bytes, which does not divide a page of 4096: byte 0 is 0 and
    // byte 4096 is 58, so a part taken one page off is noticed.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
}

TEST(MappedFile, AFileAndItsPartsGiveItsBytesAndThePartsOutliveIt) {
    const TempFolder folder;
    const std::string file = folder.Path() + "/pattern";
    const std::string bytes = Pattern();
    std::ofstream(file, std::ios::binary) << bytes;
    for (const bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile);
        auto whole = fromFile ? MappedFile::Open(file) : MappedFile::Hold(bytes);
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(whole->Bytes(), bytes);

        const struct {
            // The whole, a part across a page boundary from an uneven start, one byte right on the
            // boundary, the last byte, and an empty part at the very end, which is allowed.
            std::size_t offset, size;
        } parts[] = {{0, bytes.size()}, {4000, 5000}, {4096, 1}, {9999, 1}, {bytes.size(), 0}};
        std::vector<std::shared_ptr<const MappedFile>> kept;
        for (const auto& part : parts) kept.push_back(whole->Part(part.offset, part.size));
        EXPECT_EQ(whole->Part(bytes.size() + 1, 0), nullptr);
        // 2 + 9999 is 10001, one byte too many.
        EXPECT_EQ(whole->Part(2, bytes.size() - 1), nullptr);
        // From here on, the parts alone must keep the bytes alive.
        whole.reset();
        for (std::size_t i = 0; i < std::size(parts); ++i) {
            SCOPED_TRACE(parts[i].offset);
            ASSERT_NE(kept[i], nullptr);
            EXPECT_EQ(kept[i]->Bytes(), std::string_view(bytes).substr(parts[i].offset, parts[i].size));
        }
    }
}

TEST(MappedFile, AMissingFileGivesNothingAndAnEmptyOneNoBytes) {
    const TempFolder folder;
    EXPECT_EQ(MappedFile::Open(folder.Path() + "/missing"), nullptr);
    std::ofstream(folder.Path() + "/empty").close();
    const auto empty = MappedFile::Open(folder.Path() + "/empty");
    // Mapping a length of zero fails on POSIX systems, so an empty file is a case of its own and
    // must not look like a missing one.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Bytes().empty());
}

}  // namespace
}  // namespace thornveil
