#pragma once

#include "engine/resources/JsonReader.h"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvel::Engine {

// Builds objects of polymorphic assets from the "type" member of their JSON object
// ({"type": "GravityFeature", ...}): each type name maps to a factory that reads the rest of the object.
template <class Base>
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>(JsonReader&)>;
    static constexpr const char* TYPE_MEMBER = "type";

    // Derived is default-constructed and then reads its own members with Read(JsonReader&).
    template <class Derived>
    requires std::derived_from<Derived, Base> && std::default_initializable<Derived> &&
        requires(Derived& derived, JsonReader& reader) {
        derived.Read(reader);
    }
    void Register(std::string type) {
        Register(std::move(type), [](JsonReader& reader) -> std::unique_ptr<Base> {
            auto object = std::make_unique<Derived>();
            object->Read(reader);
            return object;
        });
    }

    // A type name can be registered once; a second registration is a programming error.
    void Register(std::string type, Factory factory) {
        if (_factories.contains(type))
            throw std::invalid_argument("type already registered: " + type);
        _factories.emplace(std::move(type), std::move(factory));
    }

    bool Contains(std::string_view type) const { return _factories.find(type) != _factories.end(); }

    // The object for the reader's node; nothing for a null node (an empty entry of a list), and nothing,
    // with the problem reported, for a node without a known type.
    std::unique_ptr<Base> Create(JsonReader& reader) const {
        const nlohmann::json& node = reader.Node();
        if (node.is_null())
            return nullptr;
        if (!node.is_object()) {
            reader.Error("expected an object, found " + JsonReader::Describe(node));
            return nullptr;
        }
        std::string type;
        if (!reader.Required(TYPE_MEMBER, type)) {
            reader.SkipRemainingMembers();
            return nullptr;
        }
        auto found = _factories.find(type);
        if (found == _factories.end()) {
            reader.Error(TYPE_MEMBER, "unknown type \"" + type + "\"");
            reader.SkipRemainingMembers();
            return nullptr;
        }
        return found->second(reader);
    }

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace Korvel::Engine
