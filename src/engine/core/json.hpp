#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/curve.hpp"
#include "engine/core/fault.hpp"
#include "engine/core/math.hpp"

namespace thornveil {

/// A checked, read-only view of one value of a JSON document. Whatever is missing or of the wrong kind throws an
/// `AssetError` that names the file and the entry.
class Json {
public:
    /// Comments are allowed. `source` is the name that errors give.
    static Json Parse(std::string_view text, std::string source);
    static Json ReadFile(const std::string& file);

    Json operator[](std::string_view key) const;
    Json operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    Json operator[](int index) const;
    std::optional<Json> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }

    /// The elements of an array.
    std::vector<Json> Items() const;
    /// The members of an object, in the file's order.
    std::vector<std::pair<std::string, Json>> Members() const;
    /// Fails on a member that is not one of `known`, which is how a misspelt optional entry is caught.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    bool IsArray() const;
    bool IsObject() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;

    /// `T` is bool, int, float, std::string, Vec2, Vec3, Vec4, Color ("#rrggbb[aa]" or 3 to 4 numbers) or Curve
    /// (a list of [time, value]).
    template <class T>
    T As() const;
    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> list;
        for (const Json& item : Items()) list.push_back(item.As<T>());
        return list;
    }
    /// An optional member.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto member = Find(key);
        return member ? member->As<T>() : fallback;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;
    Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_;
};

// clang-format off
template <> bool Json::As<bool>() const;
template <> int Json::As<int>() const;
template <> float Json::As<float>() const;
template <> std::string Json::As<std::string>() const;
template <> Vec2 Json::As<Vec2>() const;
template <> Vec3 Json::As<Vec3>() const;
template <> Vec4 Json::As<Vec4>() const;
template <> Color Json::As<Color>() const;
template <> Curve Json::As<Curve>() const;
// clang-format on

}  // namespace thornveil
