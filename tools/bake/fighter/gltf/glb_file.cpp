/*
 * Collects a glTF document and its binary data in memory, then writes both as one .glb container.
 * StoreBytes appends data and describes it with a buffer view and an accessor, whose index
 * SetBounds takes later.
 */
#include "gltf/glb_file.hpp"

#include <cstdint>
#include <fstream>

namespace thornveil::bake {
namespace {

constexpr std::size_t kWordBytes = 4;
constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kContainerVersion = 2;

// Lowest byte first, as the format requires: 12 becomes 0C 00 00 00.
std::string Word(std::size_t value) {
    std::string bytes;
    for (std::size_t i = 0; i < kWordBytes; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// Pads to a multiple of four and counts the padding in the length: 10 bytes become 12, while 12
// stay as they are. JSON is padded with spaces so that it still parses.
std::string Chunk(std::string_view type, std::string content, char padding) {
    content.append((kWordBytes - content.size() % kWordBytes) % kWordBytes, padding);
    return Word(content.size()).append(type) + content;
}

}  // namespace

void GlbFile::SetBounds(int accessor, const std::vector<float>& lowest, const std::vector<float>& highest) {
    document_["accessors"][accessor].update({{"min", lowest}, {"max", highest}});
}

int GlbFile::Add(const char* list, nlohmann::json entry) {
    document_[list].push_back(std::move(entry));
    return static_cast<int>(document_[list].size()) - 1;
}

void GlbFile::Write(const std::filesystem::path& file) const {
    nlohmann::json document = document_;
    // Added to a copy, so writing leaves the document itself unchanged.
    document["buffers"].push_back({{"byteLength", buffer_.size()}});
    // The explicit length keeps the zero byte as the fourth character of the type.
    const std::string chunks = Chunk("JSON", document.dump(), ' ') + Chunk({"BIN\0", kWordBytes}, buffer_, '\0');

    std::filesystem::create_directories(file.parent_path());
    // Written beside it and then put in its place, since a game that is running reads its clips' keys from the file
    // that it opened, and would fault on one cut short under it.
    std::filesystem::path written = file;
    written += ".part";
    {
        // The enclosing block closes the stream before the rename, and a failed flush throws
        // first, leaving the old file in place.
        std::ofstream out(written, std::ios::binary);
        out << "glTF" << Word(kContainerVersion) << Word(kHeaderBytes + chunks.size()) << chunks;
        if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
    }
    std::filesystem::rename(written, file);
}

int GlbFile::StoreBytes(std::string_view bytes, std::size_t count, const char* type, Number number, Use use) {
    // The offset is the buffer's size before these bytes are appended.
    nlohmann::json view = {{"buffer", 0}, {"byteOffset", buffer_.size()}, {"byteLength", bytes.size()}};
    if (use != Use::Other) view["target"] = use;
    buffer_ += bytes;
    const int viewIndex = Add("bufferViews", std::move(view));
    return Add("accessors", {{"bufferView", viewIndex}, {"componentType", number}, {"count", count}, {"type", type}});
}

}  // namespace thornveil::bake
