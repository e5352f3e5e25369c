#pragma once

#include "engine/settings/SettingsStore.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Korvel::Engine {

// The game's stored settings: static access to the current World's SettingsStore, which the app opens in
// the data folder at start-up; it closes with its world. Used before Open, it holds values in memory only
// (with a warning once). Open and Close belong to the main thread's start-up and shut-down; once open, access
// is thread-safe.
class StoredSettings {
public:
    static constexpr const char* FILE_NAME = "settings.db";

    // Opens FILE_NAME in the folder (an empty folder: in memory only), replacing the current store.
    static void Open(const std::filesystem::path& dataFolder);
    static void Close();
    static SettingsStore& Store();

    static bool SetInt(std::string_view key, std::int32_t value) { return Store().SetInt(key, value); }
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static bool SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static bool SetString(std::string_view key, std::string_view value) {
        return Store().SetString(key, value);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
    static bool DeleteAll() { return Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
    static bool HasUnstoredWrites() { return Store().HasUnstoredWrites(); }
};

}  // namespace Korvel::Engine
