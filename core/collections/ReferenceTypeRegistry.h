/*
 * Turns lists of shared objects into JSON and back while keeping each object's class and the
 * sharing between entries. Register ties a name to a class in two maps: _names gives the name for
 * an object being written, and _byName gives the functions that read or write its members. Write
 * stores each distinct object once and fills the list with ids; Read builds the objects by id
 * through ReadReferences, then resolves the list against them. A class must be registered before a
 * list holding it is written or read. An asset of the wrong shape ends in AssetListJson::Fail, an
 * unregistered class in std::logic_error.
 */
#pragma once

#include "core/collections/AssetListJson.h"
#include "engine/di/TypeName.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Korvel::Core {

// The concrete classes a list of managed references may hold, by their "type" name, so that a saved list
// loads back with each element's own class and with shared elements still shared. Each registered class
// is default-constructible and has nlohmann to_json / from_json functions for its own members.
//
// Saved form: {"_list": [1, 2, 1, null], "references": [{"id": 1, "type": "Circle", "data": {...}}, ...]}
// where list entries are reference ids (null for an empty entry).
template <class TBase>
class ReferenceTypeRegistry {
public:
    static constexpr const char* REFERENCES_MEMBER = "references";

    // Name and class must both be new, since a second entry under either would make the mapping
    // ambiguous in one direction. The check comes before both writes, so a refused call changes
    // nothing.
    template <class TDerived>
    void Register(const std::string& name) {
        static_assert(std::is_base_of_v<TBase, TDerived> && std::is_default_constructible_v<TDerived>);
        if (_byName.contains(name) || _names.contains(typeid(TDerived))) {
            throw std::logic_error("Reference type '" + name + "' is already registered");
        }
        // Both functions fix TDerived at registration, so Read and Write can work through the base
        // type. The writer's downcast is unchecked and relies on Write picking the entry by the
        // object's own class.
        _byName[name] =
            Entry{[](const nlohmann::json& data) -> std::shared_ptr<TBase> {
                      auto object = std::make_shared<TDerived>();
                      data.get_to(*object);
                      return object;
                  },
                  [](const TBase& object) -> nlohmann::json { return static_cast<const TDerived&>(object); }};
        _names[typeid(TDerived)] = name;
    }

    nlohmann::json Write(const std::vector<std::shared_ptr<TBase>>& list) const {
        nlohmann::json ids = nlohmann::json::array();
        nlohmann::json references = nlohmann::json::array();
        // Keyed by address, so equal but separate objects get separate ids.
        std::unordered_map<const TBase*, std::int64_t> idOf;
        for (const auto& element : list) {
            if (!element) {
                ids.push_back(nullptr);
                continue;
            }
            // A new id is the map's size before the insertion plus one, so ids count from 1 in
            // order of first appearance. The list a, b, a, null gives the ids 1, 2, 1, null and
            // two references, because try_emplace leaves the id of a as it was the second time.
            auto [known, added] = idOf.try_emplace(element.get(), static_cast<std::int64_t>(idOf.size()) + 1);
            if (added) {
                const std::string& type = NameOf(*element);
                references.push_back(
                    {{"id", known->second}, {"type", type}, {"data", _byName.at(type).write(*element)}});
            }
            ids.push_back(known->second);
        }
        return {{AssetListJson::LIST_MEMBER, ids}, {REFERENCES_MEMBER, references}};
    }

    std::vector<std::shared_ptr<TBase>> Read(const nlohmann::json& asset) const {
        std::vector<std::shared_ptr<TBase>> list;
        const nlohmann::json* ids =
            AssetListJson::ListOf(asset, {AssetListJson::LIST_MEMBER, REFERENCES_MEMBER});
        // Without "_list" the result is empty, and "references" is neither read nor checked.
        if (!ids) {
            return list;
        }
        // All objects exist before the list is resolved, so the order of the references does not
        // matter. One that no list entry names is still read and checked, then released with this
        // map.
        const auto objects = ReadReferences(asset);
        for (std::size_t i = 0; i < ids->size(); ++i) {
            const nlohmann::json& id = (*ids)[i];
            const std::string path = AssetListJson::ElementPath(AssetListJson::LIST_MEMBER, i);
            if (id.is_null()) {
                list.push_back(nullptr);
                continue;
            }
            if (!id.is_number_integer()) {
                AssetListJson::Fail(path,
                                    "expected a reference id or null, found " + std::string(id.type_name()));
            }
            auto found = objects.find(id.get<std::int64_t>());
            if (found == objects.end()) {
                AssetListJson::Fail(path, "no reference with id " + id.dump());
            }
            // Copies the shared pointer, so entries with the same id hold the same object.
            list.push_back(found->second);
        }
        return list;
    }

private:
    struct Entry {
        std::function<std::shared_ptr<TBase>(const nlohmann::json&)> read;
        std::function<nlohmann::json(const TBase&)> write;
    };

    const std::string& NameOf(const TBase& object) const {
        // typeid gives the object's concrete class only when TBase has a virtual function. The
        // match is exact, so a class derived from a registered one needs its own registration.
        auto found = _names.find(typeid(object));
        if (found == _names.end()) {
            // Saving it under a base name would silently lose its class on load.
            throw std::logic_error("Reference type '" + Engine::TypeName(typeid(object)) +
                                   "' is not registered");
        }
        return found->second;
    }

    std::unordered_map<std::int64_t, std::shared_ptr<TBase>> ReadReferences(
        const nlohmann::json& asset) const {
        std::unordered_map<std::int64_t, std::shared_ptr<TBase>> objects;
        auto references = asset.find(REFERENCES_MEMBER);
        if (references == asset.end()) {
            return objects;
        }
        if (!references->is_array()) {
            AssetListJson::Fail(REFERENCES_MEMBER,
                                "expected an array, found " + std::string(references->type_name()));
        }
        for (std::size_t i = 0; i < references->size(); ++i) {
            const nlohmann::json& reference = (*references)[i];
            const std::string path = AssetListJson::ElementPath(REFERENCES_MEMBER, i);
            if (!reference.is_object()) {
                AssetListJson::Fail(path, "expected an object, found " + std::string(reference.type_name()));
            }
            for (const auto& [key, value] : reference.items()) {
                if (key != "id" && key != "type" && key != "data") {
                    AssetListJson::Fail(path + "." + key, "unknown member");
                }
            }
            auto id = reference.find("id");
            if (id == reference.end() || !id->is_number_integer()) {
                AssetListJson::Fail(path + ".id", "expected an integer id");
            }
            auto type = reference.find("type");
            if (type == reference.end() || !type->is_string()) {
                AssetListJson::Fail(path + ".type", "expected a type name");
            }
            auto entry = _byName.find(type->get<std::string>());
            if (entry == _byName.end()) {
                AssetListJson::Fail(path + ".type", "unknown type '" + type->get<std::string>() + "'");
            }
            // A missing "data" is read as an empty object, which leaves it to the class's
            // from_json whether its members may be absent.
            const auto data = reference.value("data", nlohmann::json::object());
            std::shared_ptr<TBase> object;
            try {
                object = entry->second.read(data);
            } catch (const nlohmann::json::exception& error) {
                AssetListJson::Fail(path + ".data", error.what());
            }
            // A repeated id is refused, since a list entry naming it could mean either object.
            if (!objects.try_emplace(id->get<std::int64_t>(), std::move(object)).second) {
                AssetListJson::Fail(path + ".id", "duplicate id " + id->dump());
            }
        }
        return objects;
    }

    std::unordered_map<std::string, Entry> _byName;
    std::unordered_map<std::type_index, std::string> _names;
};

}  // namespace Korvel::Core
