/*
 * Holds the stored values in a sorted map that is filled from the file once, on construction. The
 * static functions reach the one store of the run, reads are answered from memory, and each change
 * rewrites the whole file.
 */
#include "engine/storage/key_values.hpp"

#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/scene/engine.hpp"
#include "engine/storage/user_files.hpp"

namespace thornveil {

namespace {

constexpr std::string_view kWhose = "Your consent and records";

bool IsInt(const nlohmann::json& value) {
    // Unsigned values are tested as such, because a very large one would turn negative as an
    // `int64_t`. 3000000000 is refused, as it exceeds the 2147483647 that a 32-bit `int` can hold.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

KeyValues::KeyValues() : file_(UserFiles::PathOf("KeyValues.json")) {
    try {
        const auto text = UserFiles::Read(file_);
        // No file yet is not damage: the store just starts empty.
        if (!text) return;
        // Not ordered: keeping the file's order costs a search of every earlier key for each new one.
        const auto document = nlohmann::json::parse(*text);
        if (!document.is_object()) throw Fault("it holds no object");
        for (const auto& [key, value] : document.items()) {
            if (value.is_string()) {
                // The parsed document yields its keys sorted, so each belongs at the end of the
                // map and the hint spares a search.
                values_.emplace_hint(values_.end(), key, value.get<std::string>());
            } else if (IsInt(value)) {
                values_.emplace_hint(values_.end(), key, value.get<int>());
            } else {
                throw Fault(fmt::format("\"{}\" is neither a whole number nor a text", key));
            }
        }
    } catch (const std::exception& damage) {
        // All or nothing: entries read before the bad one are dropped too, so the store never
        // holds part of a damaged file.
        values_.clear();
        UserFiles::SetAside(file_, damage, kWhose);
    }
}

template <class T>
T KeyValues::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // `get_if` gives null when the stored value is of the other kind, which then counts as a miss.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : std::move(fallback);
}

void KeyValues::Set(std::string_view key, Value value) {
    // The map changes before the file is written, so a failed write does not lose the value for
    // this run.
    values_[std::string(key)] = std::move(value);

    auto document = nlohmann::json::object();
    for (const auto& [name, stored] : values_) {
        document[name] = std::visit([](const auto& plain) { return nlohmann::json(plain); }, stored);
    }
    // By default `dump` throws on text that is not valid UTF-8. With `replace` the bad bytes
    // become replacement characters in the file, while the map keeps the text as given.
    UserFiles::Replace(file_, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", kWhose);
}

bool KeyValues::Has(std::string_view key) {
    return RunState<KeyValues>().values_.contains(key);
}

int KeyValues::GetInt(std::string_view key, int fallback) {
    return RunState<KeyValues>().Get(key, fallback);
}

std::string KeyValues::GetString(std::string_view key, std::string fallback) {
    return RunState<KeyValues>().Get(key, std::move(fallback));
}

void KeyValues::SetInt(std::string_view key, int value) {
    RunState<KeyValues>().Set(key, value);
}

void KeyValues::SetString(std::string_view key, std::string value) {
    RunState<KeyValues>().Set(key, std::move(value));
}

}  // namespace thornveil
