#pragma once

#include <string>
#include <vector>

#include "engine/scene/resources.hpp"

namespace thornveil {

/// The most entries that a script or a row of blade points may have.
inline constexpr std::size_t kLongestList = 255;

/// The root record of a JSON data asset.
template <class T>
struct DataList {
    std::vector<T> datas;
};

namespace Extend_C {

/// Reads each record with `static T T::Read(const Json&)`. A missing resource is logged and yields an empty list.
template <class T>
DataList<T> ReadData(const std::string& path) {
    DataList<T> list;
    if (!Resources::HasFile(path + ".json")) {
        Log::Error("数据丢失!: {}", path);
        return list;
    }
    for (const Json& record : Resources::ReadJson(path)["datas"].Items()) list.datas.push_back(T::Read(record));
    return list;
}

}  // namespace Extend_C

}  // namespace thornveil
