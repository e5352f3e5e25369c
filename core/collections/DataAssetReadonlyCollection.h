#pragma once

#include "core/collections/AssetList.h"
#include "core/collections/AssetListJson.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace Korvel::Core {

// Base of a data asset that is a read-only list of plain values: it is filled when made or loaded and
// offers no way to change it. Saved as {"_list": [...]}.
template <class T>
class DataAssetReadonlyCollection {
public:
    DataAssetReadonlyCollection() = default;
    explicit DataAssetReadonlyCollection(std::vector<T> items) : _list(std::move(items)) {}
    virtual ~DataAssetReadonlyCollection() = default;

    int Count() const { return _list.Count(); }
    const T& operator[](int index) const { return _list[index]; }
    int IndexOf(const T& item) const { return _list.IndexOf(item); }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    nlohmann::json ToJson() const { return AssetListJson::WriteValues(_list.Items()); }
    // Replaces the list only when the whole asset reads; throws std::runtime_error naming the JSON path.
    void LoadJson(const nlohmann::json& asset) { _list = AssetList<T>(AssetListJson::ReadValues<T>(asset)); }

private:
    AssetList<T> _list;
};

}  // namespace Korvel::Core
