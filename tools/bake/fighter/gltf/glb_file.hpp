#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace thornveil::bake {

/// A binary glTF file in the making: its JSON document, and the one buffer that its accessors point into.
class GlbFile {
public:
    /// The codes that glTF gives to number types.
    enum class Number { Byte = 5121, Unsigned = 5125, Float = 5126 };
    /// What the graphics card uses the data for, if anything.
    enum class Use { Other = 0, Vertices = 34962, Indices = 34963 };

    /// Stores tightly packed elements of a glTF type ("VEC3") and returns the index of their accessor.
    template <typename Element>
    int Store(const std::vector<Element>& elements, const char* type, Number number = Number::Float,
              Use use = Use::Other) {
        return StoreBytes({reinterpret_cast<const char*>(elements.data()), elements.size() * sizeof(Element)},
                          elements.size(), type, number, use);
    }

    /// States an accessor's range, which glTF requires of positions and times.
    void SetBounds(int accessor, const std::vector<float>& lowest, const std::vector<float>& highest);

    /// Appends an entry to one of the document's lists and returns its index.
    int Add(const char* list, nlohmann::json entry);

    void Write(const std::filesystem::path& file) const;

private:
    int StoreBytes(std::string_view bytes, std::size_t count, const char* type, Number number, Use use);

    nlohmann::json document_ = {{"asset", {{"version", "2.0"}}}, {"scene", 0}};
    std::string buffer_;
};

}  // namespace thornveil::bake
