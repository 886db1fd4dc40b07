/*
 * Copies one data file to its target, creating the folders on the way. JSON is parsed and written
 * back without whitespace or comments; other files pass through byte for byte.
 */
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tool_main.hpp"

namespace {

void Bake(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error("cannot be read");
    std::string content(std::istreambuf_iterator<char>(in), {});
    // The ordered type keeps the keys in file order. Bad JSON throws here, before the target is
    // opened and emptied.
    if (source.extension() == ".json") content = nlohmann::ordered_json::parse(content, nullptr, true, true).dump();

    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    if (!(out << content).flush()) throw std::runtime_error("cannot be written to " + target.string());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace thornveil::bake;
    if (argc != 3) return Usage("bake_data SOURCE TARGET");
    return Run([&] { Bake(argv[1], argv[2]); }, argv[1]);
}
