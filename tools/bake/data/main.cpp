#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

namespace {

void Bake(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error("cannot be read");
    std::string content(std::istreambuf_iterator<char>(in), {});
    if (source.extension() == ".json") content = nlohmann::ordered_json::parse(content, nullptr, true, true).dump();

    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    if (!(out << content).flush()) throw std::runtime_error("cannot be written to " + target.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bake_data SOURCE TARGET\n";
        return 2;
    }
    try {
        Bake(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
