#pragma once

#include "core/collections/AssetList.h"
#include "core/collections/ReferenceTypeRegistry.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <utility>
#include <vector>

namespace Korvel::Core {

// Base of a data asset that is a read-only list of managed references (see DataAssetReferenceCollection).
template <class T>
class DataAssetReferenceReadonlyCollection {
public:
    using Element = std::shared_ptr<T>;

    DataAssetReferenceReadonlyCollection() = default;
    explicit DataAssetReferenceReadonlyCollection(std::vector<Element> items) : _list(std::move(items)) {}
    virtual ~DataAssetReferenceReadonlyCollection() = default;

    int Count() const { return _list.Count(); }
    const Element& operator[](int index) const { return _list[index]; }
    int IndexOf(const Element& item) const { return _list.IndexOf(item); }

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
