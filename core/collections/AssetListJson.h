#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Core {

// Reads and writes a list asset's members: {"_list": [...]}, plus "references" for the reference
// kinds. A problem is a std::runtime_error "<json path>: <reason>"; the asset loader adds the file name.
class AssetListJson {
public:
    static constexpr const char* LIST_MEMBER = "_list";

    [[noreturn]] static void Fail(const std::string& path, const std::string& reason) {
        throw std::runtime_error(path + ": " + reason);
    }

    static std::string ElementPath(const std::string& member, std::size_t index) {
        return member + "[" + std::to_string(index) + "]";
    }

    // The "_list" array of an asset (nullptr when absent: an empty list); members outside `allowed`
    // are reported rather than dropped.
    static const nlohmann::json* ListOf(const nlohmann::json& asset,
                                        const std::vector<std::string>& allowed) {
        if (!asset.is_object()) {
            Fail("$", "expected an object, found " + std::string(asset.type_name()));
        }
        for (const auto& [key, value] : asset.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                Fail(key, "unknown member");
            }
        }
        auto list = asset.find(LIST_MEMBER);
        if (list == asset.end()) {
            return nullptr;
        }
        if (!list->is_array()) {
            Fail(LIST_MEMBER, "expected an array, found " + std::string(list->type_name()));
        }
        return &*list;
    }

    template <class T>
    static std::vector<T> ReadValues(const nlohmann::json& asset) {
        std::vector<T> items;
        const nlohmann::json* list = ListOf(asset, {LIST_MEMBER});
        if (!list) {
            return items;
        }
        items.reserve(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            try {
                items.push_back((*list)[i].template get<T>());
            } catch (const nlohmann::json::exception& error) {
                Fail(ElementPath(LIST_MEMBER, i), error.what());
            }
        }
        return items;
    }

    template <class T>
    static nlohmann::json WriteValues(const std::vector<T>& items) {
        return nlohmann::json{{LIST_MEMBER, items}};
    }
};

}  // namespace Korvel::Core
