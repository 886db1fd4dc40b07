#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace thornveil {

template <class K, class T>
struct KeyAndValue {
    K key;
    T value;
};

/// A read-only table from a data asset. It keeps the asset's order, and a key that stands twice yields its last value.
template <class TKey, class TValue>
class Dictionary_Serializable {
public:
    using SubData = KeyAndValue<TKey, TValue>;

    Dictionary_Serializable() = default;
    explicit Dictionary_Serializable(std::vector<SubData> datas) : datas_(std::move(datas)) {
        for (std::size_t i = 0; i < datas_.size(); ++i) index_[datas_[i].key] = i;
    }

    static int HashConversion(const TKey& key) { return static_cast<int>(std::hash<TKey>()(key) & 0x7FFFFFFF); }

    int count() const { return static_cast<int>(datas_.size()); }
    bool ContainsKey(const TKey& key) const { return index_.contains(key); }

    /// Null when the key is missing.
    const TValue* TryGetValue(const TKey& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &datas_[found->second].value;
    }

    /// A missing key is logged as an error and yields an empty value.
    const TValue& operator[](const TKey& key) const {
        if (const TValue* value = TryGetValue(key)) return *value;
        Log::Error("没有找到数据!!,请使用 TryGetValue({0})", key);
        return missing_;
    }

    auto begin() const { return datas_.begin(); }
    auto end() const { return datas_.end(); }

private:
    struct Hash {
        std::size_t operator()(const TKey& key) const { return HashConversion(key); }
    };

    std::vector<SubData> datas_;
    std::unordered_map<TKey, std::size_t, Hash> index_;
    TValue missing_{};
};

}  // namespace thornveil
