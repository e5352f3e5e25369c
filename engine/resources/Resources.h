#pragma once

#include "engine/resources/AssetReport.h"
#include "engine/resources/JsonReader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Korvel::Engine {

// A data asset type: a static FromJson(JsonReader&) giving T or std::unique_ptr<T> (for a polymorphic
// base, through its TypeRegistry).
template <class T>
concept JsonAsset = requires(JsonReader& reader) {
    T::FromJson(reader);
};

// Loads the JSON data assets under the assets folder by name ("ProductEvents",
// "levels/level_001" for assets/levels/level_001.json). A name is a relative path inside the folder;
// one that could leave it is refused. Loaded assets are cached by name and shared read-only: code that
// changes an asset works on its own copy. A missing or bad asset is logged and gives nothing.
class Resources {
public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "KORVEL_ASSETS_DIR";
    static constexpr const char* EXTENSION = ".json";

    // The folder in use: the one set, else the one found once.
    static std::filesystem::path Folder();
    // For tools and tests; empty returns to the found folder. Clears the cache.
    static void SetFolder(std::filesystem::path folder);
    // KORVEL_ASSETS_DIR, else <exe dir>/assets, else <exe dir>/../share/korvel-pairs/assets, else the
    // source tree's assets folder.
    static std::filesystem::path FindFolder();
    static std::filesystem::path FindFolder(std::string_view environmentValue,
                                            const std::filesystem::path& executableFolder);

    // The file of a name inside the folder; nothing (the refusal logged) for an empty name, an absolute
    // path, a ".." part, a backslash or a NUL byte.
    static std::optional<std::filesystem::path> FileOf(std::string_view name);

    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view name);

    template <JsonAsset T>
    static std::shared_ptr<const T> Load(std::string_view name) {
        if (auto cached = Cached(typeid(T), name))
            return std::static_pointer_cast<const T>(cached);
        AssetReport report(std::string(name) + EXTENSION);
        std::shared_ptr<const T> asset;
        if (std::optional<nlohmann::json> json = Read(name, report)) {
            {
                JsonReader root(*json, report);
                if constexpr (std::is_same_v<decltype(T::FromJson(root)), std::unique_ptr<T>>)
                    asset = T::FromJson(root);
                else
                    asset = std::make_shared<const T>(T::FromJson(root));
            }  // the root reader reports unknown members here
            if (asset == nullptr && !report.HasErrors())
                report.Error({}, "the file holds no asset");
        }
        report.WriteToLog();
        if (report.HasErrors() || asset == nullptr)
            return nullptr;
        Store(typeid(T), name, asset);
        return asset;
    }

    static void ClearCache();

    // Parses a JSON file anywhere (the level tool's input); a missing or malformed file is reported.
    static std::optional<nlohmann::json> ParseFile(const std::filesystem::path& file, AssetReport& report);
    // Parses outside text (a stored record, a replay): any fault, a number too large for a double included,
    // is reported as "malformed JSON: ..." with where it lies, never thrown.
    static std::optional<nlohmann::json> ParseText(std::string_view text, AssetReport& report);

private:
    static std::optional<nlohmann::json> Read(std::string_view name, AssetReport& report);
    static std::shared_ptr<const void> Cached(std::type_index type, std::string_view name);
    static void Store(std::type_index type, std::string_view name, std::shared_ptr<const void> asset);
};

}  // namespace Korvel::Engine
