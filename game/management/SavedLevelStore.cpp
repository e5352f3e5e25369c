/*
 * Moves the record between its JSON text and one stored-settings key, logging each step. Load
 * turns a missing or unreadable text into the empty record, so callers have one case to test.
 * Writes and removals save the settings at once, because a caller may be acting on the
 * application's quit.
 */
#include "game/management/SavedLevelStore.h"

#include "engine/log/Log.h"
#include "engine/settings/StoredSettings.h"

#include <utility>

namespace Korvel::Game::Management {
namespace {

constexpr const char* TAG = "<b>[LevelSaver]:</b> ";

}  // namespace

SavedLevelStore::SavedLevelStore(std::string key) : _key(std::move(key)) {}

SavedLevel SavedLevelStore::Load() const {
    const std::string text = Engine::StoredSettings::GetString(_key, "");
    Engine::Log::Info(std::string(TAG) + "Level:\n" + text);
    // A missing key and a stored empty text both end here, without a warning.
    if (text.empty())
        return SavedLevel::Empty();
    Engine::AssetReport report(_key);
    std::optional<SavedLevel> level = SavedLevel::FromJson(text, report);
    for (const Engine::AssetProblem& problem : report.Problems())
        Engine::Log::Write(problem.level, std::string(TAG) + problem.ToString());
    if (!level) {
        Engine::Log::Warning(std::string(TAG) + "The saved level cannot be read; the play starts afresh");
        return SavedLevel::Empty();
    }
    return *level;
}

void SavedLevelStore::Save(const SavedLevel& level) {
    if (_isDeleted)
        return;
    const std::string text = level.ToJson();
    Engine::Log::Info(std::string(TAG) + "Level:\n" + text);
    Engine::StoredSettings::SetString(_key, text);
    Engine::StoredSettings::Save();
    Engine::Log::Info(std::string(TAG) + "Level saved");
}

void SavedLevelStore::Delete() {
    if (!Engine::StoredSettings::HasKey(_key))
        return;
    Clear();
    // Set only when a record was there to remove; otherwise the early return above leaves the flag
    // false and later saves still write.
    _isDeleted = true;
}

void SavedLevelStore::Clear() {
    if (!Engine::StoredSettings::HasKey(_key))
        return;
    Engine::StoredSettings::DeleteKey(_key);
    Engine::StoredSettings::Save();
    Engine::Log::Info(std::string(TAG) + "Level remove");
}

}  // namespace Korvel::Game::Management
