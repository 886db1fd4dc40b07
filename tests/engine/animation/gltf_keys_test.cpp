#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/animation/model.hpp"
#include "engine/core/fault.hpp"
#include "engine/core/temp_folder.hpp"

namespace thornveil {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kFloat = 5126;

/// How the keys of the file below lie in its binary chunk.
struct Layout {
    int stride = 0;        ///< Bytes from one key to the next; 0 packs them tight.
    std::size_t skip = 0;  ///< Bytes of its view before each accessor's first key.
    int count = 3;         ///< Keys that each accessor claims.
};

/// Binary glTF: a header, then the JSON and the binary chunk, each padded to four bytes.
std::string Glb(const json& gltf, std::string binary) {
    std::string text = gltf.dump();
    text.resize((text.size() + 3) / 4 * 4, ' ');
    binary.resize((binary.size() + 3) / 4 * 4, '\0');
    std::string file;
    const auto word = [&](std::size_t value) {
        for (int i = 0; i < 4; ++i) file += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    file += "glTF";
    word(2);
    word(12 + 8 + text.size() + 8 + binary.size());
    word(text.size());
    file += "JSON" + text;
    word(binary.size());
    file += std::string("BIN\0", 4) + binary;
    return file;
}

/// One bone and one clip, "Sway", that moves and turns it over three keys.
std::string SwayFile(const Layout& layout) {
    const std::vector<std::vector<float>> accessors = {
        {0, 0.5f, 1.25f}, {1, 2, 3, 4, -5, 6, -7, 8, 9}, {0, 0, 0, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0.6f, 0, 0.8f}};
    const char* types[] = {"SCALAR", "VEC3", "VEC4"};
    json gltf = {
        {"asset", {{"version", "2.0"}}}, {"scene", 0}, {"scenes", {{{"nodes", {0}}}}}, {"nodes", {{{"name", "Bone"}}}}};
    std::string binary;
    for (std::size_t index = 0; index < accessors.size(); ++index) {
        const std::vector<float>& numbers = accessors[index];
        const std::size_t width = numbers.size() / 3;
        const std::size_t stride = layout.stride > 0 ? layout.stride : width * sizeof(float);
        std::string view(layout.skip + 3 * stride, '\0');
        for (std::size_t key = 0; key < 3; ++key) {
            std::memcpy(&view[layout.skip + key * stride], &numbers[key * width], width * sizeof(float));
        }
        json bufferView = {{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", view.size()}};
        if (layout.stride > 0) bufferView["byteStride"] = layout.stride;
        gltf["bufferViews"].push_back(bufferView);
        gltf["accessors"].push_back({{"bufferView", index},
                                     {"byteOffset", layout.skip},
                                     {"componentType", kFloat},
                                     {"count", layout.count},
                                     {"type", types[index]}});
        binary += view;
        binary.resize((binary.size() + 3) / 4 * 4, '\0');
    }
    gltf["accessors"][0]["min"] = {0};
    gltf["accessors"][0]["max"] = {1.25f};
    gltf["buffers"] = {{{"byteLength", binary.size()}}};
    gltf["animations"] = {{{"name", "Sway"},
                           {"samplers", {{{"input", 0}, {"output", 1}}, {{"input", 0}, {"output", 2}}}},
                           {"channels",
                            {{{"sampler", 0}, {"target", {{"node", 0}, {"path", "translation"}}}},
                             {{"sampler", 1}, {"target", {{"node", 0}, {"path", "rotation"}}}}}}}};
    return Glb(gltf, binary);
}

class GltfKeysTest : public testing::Test {
protected:
    /// Each from a file of its own, since a file read earlier may still be read from.
    Model Read(const std::string& bytes) {
        const std::string file = folder.Path() + "/model" + std::to_string(++files) + ".glb";
        std::ofstream(file, std::ios::binary) << bytes;
        return Model::Read(file);
    }

    TempFolder folder;
    int files = 0;
};

TEST_F(GltfKeysTest, KeysReadWhereTheyLieGiveThePosesOfHeldOnesAndOutliveTheirModel) {
    Clip lying = Read(SwayFile({})).clips.at(0);
    const Model held = Read(SwayFile({.stride = 20}));  // Not tightly packed, so read and held.
    EXPECT_NE(lying.file, nullptr);
    EXPECT_EQ(held.clips.at(0).file, nullptr);

    const struct {
        float seconds;
        Vec3 position;  ///< Where there is a key, of which x turns over into our space.
    } table[] = {{-1, {-1, 2, 3}}, {0, {-1, 2, 3}},    {0.2f, {}},    {0.5f, {-4, -5, 6}},
                 {0.9f, {}},       {1.25f, {7, 8, 9}}, {3, {7, 8, 9}}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.seconds);
        Pose pose(1), expected(1);
        lying.Sample(row.seconds, pose);
        held.clips[0].Sample(row.seconds, expected);
        EXPECT_EQ(pose[0].position, expected[0].position);
        EXPECT_EQ(pose[0].rotation, expected[0].rotation);
        if (row.position != Vec3{}) EXPECT_EQ(pose[0].position, row.position);
    }
    Pose pose(1);
    lying.Sample(0.5f, pose);
    EXPECT_EQ(pose[0].rotation, Quat(0.5f, 0.5f, -0.5f, -0.5f));
}

TEST_F(GltfKeysTest, KeysThatOutrunTheirViewOrAreNotAlignedAreRefused) {
    const struct {
        Layout layout;
        const char* fault;
    } table[] = {{{.count = 4}, "does not fit its view"}, {{.skip = 2}, "is not aligned"}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.fault);
        EXPECT_THAT([&] { Read(SwayFile(row.layout)); }, ThrowsMessage<AssetError>(HasSubstr(row.fault)));
    }
    const std::string whole = SwayFile({});
    for (const std::size_t cut : {whole.size() - 4, whole.size() / 2, std::size_t{10}}) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(Read(whole.substr(0, cut)), AssetError);
    }
}

}  // namespace
}  // namespace thornveil
