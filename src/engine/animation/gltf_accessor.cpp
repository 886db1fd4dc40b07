/*
 * Turns the bytes behind glTF accessors into floats, or finds where plain floats lie so that a
 * caller can read them in place. ReadAccessor checks an accessor against its buffer, then sends
 * each component through ReadComponent, which picks the Read for the stored type. PlainFloatsAt
 * copies nothing and gives an offset into the first buffer, while BinaryChunk finds that buffer's
 * bytes in the raw file, so the two together locate a value in the file itself.
 */
#include "engine/animation/gltf_accessor.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace thornveil {
namespace {

// Copied with memcpy because `bytes` need not be aligned for T. A normalised value is divided by
// T's largest: 255 as an unsigned byte gives 1, and -128 as a signed byte gives -1.008, which is
// raised to -1.
template <typename T>
float Read(const unsigned char* bytes, bool normalised) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    return normalised ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Read<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Read<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(bytes, false);
        default: throw std::runtime_error(fmt::format("unknown component type {}", accessor.componentType));
    }
}

// Least significant byte first whatever the machine's own order: 01 02 00 00 gives 513. The caller
// makes sure that four bytes follow `offset`.
std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = 4; i-- > 0;) word = word << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return word;
}

}  // namespace

std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index) {
    const auto& accessor = file.accessors.at(index);
    if (accessor.sparse.isSparse) throw std::runtime_error(fmt::format("accessor {} is sparse", index));
    const auto& view = file.bufferViews.at(accessor.bufferView);
    const auto& data = file.buffers.at(view.buffer).data;

    const int stride = accessor.ByteStride(view);
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // A count of 0 is refused before `count - 1` could wrap. The last element needs its own bytes
    // but not a full stride: 3 elements of 12 bytes, 16 apart from byte 8, end at 8 + 32 + 12 =
    // 52.
    if (stride <= 0 || accessor.count == 0 || std::max(accessor.count, start) > data.size() ||
        start + (accessor.count - 1) * stride + static_cast<size_t>(width * size) > data.size()) {
        throw std::runtime_error(fmt::format("accessor {} does not fit its buffer", index));
    }

    std::vector<Vec4> values;
    values.reserve(accessor.count * ((width + 3) / 4));
    for (size_t element = 0; element < accessor.count; ++element) {
        const unsigned char* bytes = &data[start + element * stride];
        for (int i = 0; i < width; ++i, bytes += size) {
            if (i % 4 == 0) values.emplace_back(0, 0, 0, 1);
            values.back()[i % 4] = ReadComponent(bytes, accessor);
        }
    }
    return values;
}

std::string_view BinaryChunk(std::string_view glb) {
    // A header of 12 bytes, then chunks that each start with their length and their kind in 4 bytes each: JSON first.
    constexpr std::size_t kJsonChunk = 12;
    constexpr std::uint32_t kBinaryKind = 0x004E4942;  // "BIN\0"
    if (glb.size() < kJsonChunk + 8) return {};
    // With 100 bytes of JSON, the binary chunk's header starts at 120 and its data at 128.
    const std::size_t binary = kJsonChunk + 8 + std::size_t{WordAt(glb, kJsonChunk)};
    // The size is compared first, so that the unsigned subtraction cannot wrap and WordAt has its
    // bytes.
    if (binary > glb.size() || glb.size() - binary < 8 || WordAt(glb, binary + 4) != kBinaryKind) return {};
    const std::size_t length = WordAt(glb, binary);
    if (length > glb.size() - binary - 8) return {};
    return glb.substr(binary + 8, length);
}

std::optional<std::size_t> PlainFloatsAt(const tinygltf::Model& file, int index, int width) {
    const auto& accessor = file.accessors.at(index);
    if (accessor.sparse.isSparse || accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || accessor.normalized ||
        tinygltf::GetNumComponentsInType(accessor.type) != width || accessor.bufferView < 0 || accessor.count == 0) {
        return std::nullopt;
    }
    const auto& view = file.bufferViews.at(accessor.bufferView);
    const auto& buffer = file.buffers.at(view.buffer);
    const auto element = static_cast<std::size_t>(width) * sizeof(float);
    // Interleaved elements have a wider stride than their own size and are turned away here.
    if (view.buffer != 0 || !buffer.uri.empty() || accessor.ByteStride(view) != static_cast<int>(element)) {
        return std::nullopt;
    }
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    const std::size_t end = std::min(view.byteOffset + view.byteLength, buffer.data.size());
    if (start % alignof(float) != 0) throw std::runtime_error(fmt::format("accessor {} is not aligned", index));
    // Dividing the room avoids a product that could overflow: 40 bytes hold 3 elements of 12.
    if (start > end || accessor.count > (end - start) / element) {
        throw std::runtime_error(fmt::format("accessor {} does not fit its view", index));
    }
    return start;
}

}  // namespace thornveil
