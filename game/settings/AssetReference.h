#pragma once

#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Korvel::Game::Settings {

// A JSON value that holds an asset either by name ("grids/grid_5x8", loaded through Resources and
// shared with every other user of that name) or inline, as the asset's own object.
class AssetReference {
public:
    // The asset of this node; nothing for null (an empty list entry). Any other kind of value, or a
    // name that does not load, is reported at the node's path.
    template <Engine::JsonAsset T>
    static std::shared_ptr<const T> Read(Engine::JsonReader& node) {
        const nlohmann::json& value = node.Node();
        if (value.is_null())
            return nullptr;
        if (value.is_string()) {
            std::string name;
            node.Value(name);
            std::shared_ptr<const T> asset = Engine::Resources::Load<T>(name);
            if (asset == nullptr)
                node.Error("the asset \"" + name + "\" did not load");
            return asset;
        }
        if (!value.is_object()) {
            node.Error("expected an asset name or an object, found " + Engine::JsonReader::Describe(value));
            return nullptr;
        }
        if constexpr (std::is_same_v<decltype(T::FromJson(node)), std::unique_ptr<T>>)
            return T::FromJson(node);
        else
            return std::make_shared<const T>(T::FromJson(node));
    }

    // The asset of a member of the reader's object; nothing when it is absent (reported when required).
    template <Engine::JsonAsset T>
    static std::shared_ptr<const T> ReadMember(Engine::JsonReader& reader, std::string_view member,
                                               Engine::Presence presence) {
        const nlohmann::json& object = reader.Node();
        auto found = object.is_object() ? object.find(member) : object.end();
        if (found != object.end() && found->is_string()) {
            std::string name;
            reader.Required(member, name);
            Engine::JsonReader node(*found, reader.Report(), reader.MemberPath(member));
            return Read<T>(node);
        }
        std::shared_ptr<const T> asset;
        reader.Object(member, presence, [&](Engine::JsonReader& node) { asset = Read<T>(node); });
        return asset;
    }
};

}  // namespace Korvel::Game::Settings
