#pragma once

#include <cstdint>
#include <string>

/// The identifiers and keys that a deployment gives the platform's kits: "oterData" of the global settings.
namespace thornveil::KitSettings {

// Both throw an `AssetError` when the entry is missing or malformed.
std::string Text(const std::string& key);
std::int64_t Number(const std::string& key);

inline std::string ClientId() {
    return Text("ClientID_Tap");
}

}  // namespace thornveil::KitSettings
