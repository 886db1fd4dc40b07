/*
 * Wraps a tool's work in a running engine, and gives it helpers to shorten numbers and store
 * results as JSON.
 */
#include "measurement.hpp"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/scene/resources.hpp"

namespace thornveil::bake {

int Measure(const std::string& bakedAssets, const std::function<void()>& work) {
    return Run([&] {
        // Declared before the engine, so that it also echoes what is logged while the engine
        // starts and shuts down.
        const Subscription echo = Log::EchoToStderr();
        Engine engine({.assetFolder = bakedAssets});
        work();
    });
}

double Rounded(float value) {
    return std::round(value * 1e4) / 1e4;
}

std::filesystem::path WriteResource(const std::string& path, const Table& content) {
    const std::filesystem::path file = Resources::FilePath(path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    if (!(out << content).flush()) throw std::runtime_error(file.string() + ": cannot be written");
    return file;
}

}  // namespace thornveil::bake
