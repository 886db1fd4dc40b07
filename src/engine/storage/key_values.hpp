#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace thornveil {

/// The key-value store: whole numbers and texts that last from run to run, in "KeyValues.json" of the per-user
/// folder. Every change is written at once. When that fails it is logged, and the value still holds for the run.
class KeyValues {
public:
    /// Reads the file; a damaged one is set aside.
    KeyValues();

    static bool Has(std::string_view key);
    // `fallback` also stands in for a value of the other kind.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string value);

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::string file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace thornveil
