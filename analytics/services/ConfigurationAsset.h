#pragma once

#include "engine/resources/AssetReport.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Analytics {

// Loads a configuration asset by name as far as it can be read: every problem is logged with the file
// and the member, and whatever could be read is kept, so one bad entry does not cost the others.
// Nothing when the file is missing or is no JSON at all (Resources logs why). T::FromJson(JsonReader&)
// gives T.
template <class T>
std::optional<T> LoadConfigurationAsset(std::string_view name) {
    auto json = Engine::Resources::LoadJson(name);
    if (json == nullptr) {
        return std::nullopt;
    }
    Engine::AssetReport report(std::string(name) + Engine::Resources::EXTENSION);
    std::optional<T> asset;
    {
        Engine::JsonReader root(*json, report);
        asset.emplace(T::FromJson(root));
    }  // the root reader reports the unknown members here
    report.WriteToLog();
    return asset;
}

}  // namespace Korvel::Analytics
