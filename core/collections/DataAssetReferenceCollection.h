#pragma once

#include "core/collections/AssetList.h"
#include "core/collections/ReferenceTypeRegistry.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Korvel::Core {

// Base of a data asset that is a mutable list of managed references: each element keeps its concrete
// class through saving and loading, and an element held twice stays one shared object. Equality of
// elements is identity. Operations and errors as DataAssetCollection.
template <class T>
class DataAssetReferenceCollection {
public:
    using Element = std::shared_ptr<T>;

    DataAssetReferenceCollection() = default;
    explicit DataAssetReferenceCollection(std::vector<Element> items) : _list(std::move(items)) {}
    virtual ~DataAssetReferenceCollection() = default;

    int Count() const { return _list.Count(); }
    bool IsReadOnly() const { return false; }
    const Element& operator[](int index) const { return _list[index]; }
    Element& operator[](int index) { return _list[index]; }

    void Add(Element item) { _list.Add(std::move(item)); }
    template <class TRange>
    void AddRange(const TRange& items) {
        _list.AddRange(items);
    }
    void Clear() { _list.Clear(); }
    bool Contains(const Element& item) const { return _list.Contains(item); }
    void CopyTo(std::span<Element> items, int arrayIndex) const { _list.CopyTo(items, arrayIndex); }
    bool Remove(const Element& item) { return _list.Remove(item); }
    int IndexOf(const Element& item) const { return _list.IndexOf(item); }
    void Insert(int index, Element item) { _list.Insert(index, std::move(item)); }
    void RemoveAt(int index) { _list.RemoveAt(index); }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    nlohmann::json ToJson(const ReferenceTypeRegistry<T>& types) const { return types.Write(_list.Items()); }
    // Replaces the list only when the whole asset reads; throws std::runtime_error naming the JSON path.
    void LoadJson(const nlohmann::json& asset, const ReferenceTypeRegistry<T>& types) {
        _list = AssetList<Element>(types.Read(asset));
    }

private:
    AssetList<Element> _list;
};

}  // namespace Korvel::Core
