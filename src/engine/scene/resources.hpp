#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/json.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

/// The resource store: baked files, and whatever the content registers, by path. Each is made once a run.
class Resources {
public:
    /// Where a baked file is; `file` has its extension.
    static std::string FilePath(std::string_view file);
    static bool HasFile(std::string_view file);
    static std::optional<std::string> TryReadFile(std::string_view file);
    /// Throws an `AssetError` when it is missing.
    static std::string ReadFile(std::string_view file);
    /// Reads `path` + ".json".
    static Json ReadJson(std::string_view path);

    /// Registers a resource that code makes, on first use.
    template <class T>
    static void Add(std::string path, std::function<std::shared_ptr<T>()> make) {
        RunState<Resources>().entries_[{typeid(T), std::move(path)}] = {std::move(make), nullptr};
    }

    /// Starts reading `path` on another thread, through `static T::Read(const std::string& file)`, which must touch
    /// nothing of the run, from the file that `T::FileOf(path)` names. The first `Find` or `Load` waits for it, and
    /// meets its fault if it failed.
    template <class T>
    static void ReadAhead(std::string path) {
        // Shared, so that each use after a failed reading meets the same fault.
        std::shared_future<std::shared_ptr<T>> reading = std::async(
            std::launch::async, [file = FilePath(T::FileOf(path))] { return std::make_shared<T>(T::Read(file)); });
        Add<T>(std::move(path), [reading] { return reading.get(); });
    }

    /// What was registered or has been loaded under `path`, or null.
    template <class T>
    static std::shared_ptr<T> Find(std::string_view path) {
        return std::static_pointer_cast<T>(RunState<Resources>().FindEntry(typeid(T), path));
    }

    /// As `Find`, or else from its file through `static T::Load(const std::string& path)`, which returns a `T` or a
    /// shared pointer to one. Never null: it throws an `AssetError`.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);

private:
    /// A loader may answer with the thing itself or with a pointer to it.
    template <class T>
    static std::shared_ptr<const T> Share(T loaded) {
        return std::make_shared<T>(std::move(loaded));
    }
    template <class T>
    static std::shared_ptr<const T> Share(std::shared_ptr<const T> loaded) {
        return loaded;
    }

    struct Entry {
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> made;
    };

    std::shared_ptr<void> FindEntry(std::type_index type, std::string_view path);

    std::map<std::pair<std::type_index, std::string>, Entry> entries_;
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    using Plain = std::remove_const_t<T>;
    if (auto found = Find<T>(path)) return found;

    const std::string key(path);
    if constexpr (requires { Plain::Load(key); }) {
        if (auto made = std::const_pointer_cast<Plain>(Share<Plain>(Plain::Load(key)))) {
            RunState<Resources>().entries_[{typeid(T), key}].made = made;
            return made;
        }
    }
    throw AssetError(key + ": no such resource");
}

}  // namespace thornveil
