#include "engine/storage/key_values.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/json.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/user_files.hpp"

namespace thornveil {

KeyValues::KeyValues() : file_(UserFiles::PathOf("KeyValues.json")) {
    try {
        const auto text = UserFiles::Read(file_);
        if (!text) return;
        for (const auto& [key, value] : Json::Parse(*text, file_).Members()) {
            values_[key] = value.IsString() ? Value(value.As<std::string>()) : Value(value.As<int>());
        }
    } catch (const Fault& fault) {
        values_.clear();
        UserFiles::SetAside(file_, fault.what());
    }
}

template <class T>
T KeyValues::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : std::move(fallback);
}

void KeyValues::Set(std::string_view key, Value value) {
    values_[std::string(key)] = std::move(value);

    auto document = nlohmann::json::object();
    for (const auto& [name, stored] : values_) {
        document[name] = std::visit([](const auto& plain) { return nlohmann::json(plain); }, stored);
    }
    UserFiles::Replace(file_, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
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
