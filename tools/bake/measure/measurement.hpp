#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "tool_main.hpp"

namespace thornveil::bake {

using Table = nlohmann::ordered_json;

/// Runs `work` in an engine over the baked assets, and answers the exit code: 1, with the reason on stderr, if it
/// throws.
int Measure(const std::string& bakedAssets, const std::function<void()>& work);

/// To four decimals, which keeps the files short.
double Rounded(float value);

/// Answers the file that it wrote.
std::filesystem::path WriteResource(const std::string& path, const Table& content);

}  // namespace thornveil::bake
