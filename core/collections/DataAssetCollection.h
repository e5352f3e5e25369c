#pragma once

#include "core/collections/AssetList.h"
#include "core/collections/AssetListJson.h"

#include <nlohmann/json.hpp>

#include <span>
#include <utility>
#include <vector>

namespace Korvel::Core {

// Base of a data asset that is a mutable list of plain values. Every operation forwards to the list;
// positions outside 0..Count()-1 throw std::out_of_range, and changing the list while enumerating it
// throws std::logic_error at the next step. Saved as {"_list": [...]} with T's own JSON form.
template <class T>
class DataAssetCollection {
public:
    DataAssetCollection() = default;
    explicit DataAssetCollection(std::vector<T> items) : _list(std::move(items)) {}
    virtual ~DataAssetCollection() = default;

    int Count() const { return _list.Count(); }
    bool IsReadOnly() const { return false; }
    const T& operator[](int index) const { return _list[index]; }
    T& operator[](int index) { return _list[index]; }

    void Add(T item) { _list.Add(std::move(item)); }
    template <class TRange>
    void AddRange(const TRange& items) {
        _list.AddRange(items);
    }
    void Clear() { _list.Clear(); }
    bool Contains(const T& item) const { return _list.Contains(item); }
    void CopyTo(std::span<T> items, int arrayIndex) const { _list.CopyTo(items, arrayIndex); }
    bool Remove(const T& item) { return _list.Remove(item); }
    int IndexOf(const T& item) const { return _list.IndexOf(item); }
    void Insert(int index, T item) { _list.Insert(index, std::move(item)); }
    void RemoveAt(int index) { _list.RemoveAt(index); }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    nlohmann::json ToJson() const { return AssetListJson::WriteValues(_list.Items()); }
    // Replaces the list only when the whole asset reads; throws std::runtime_error naming the JSON path.
    void LoadJson(const nlohmann::json& asset) { _list = AssetList<T>(AssetListJson::ReadValues<T>(asset)); }

private:
    AssetList<T> _list;
};

}  // namespace Korvel::Core
