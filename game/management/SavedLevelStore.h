#pragma once

#include "game/management/SavedLevel.h"

#include <string>

namespace Korvel::Game::Management {

// Reads, writes and deletes the level in progress under one stored-settings key. Once it has deleted a
// record it writes nothing more, so that a play the player gave up does not come back. A stored text it
// cannot read is logged and reads as no record; it stays stored until the next write replaces it.
class SavedLevelStore {
public:
    static constexpr const char* DEFAULT_KEY = "Saved_Level";

    explicit SavedLevelStore(std::string key = DEFAULT_KEY);

    const std::string& Key() const { return _key; }
    bool IsDeleted() const { return _isDeleted; }

    // The stored record, or SavedLevel::Empty().
    SavedLevel Load() const;
    // Stores the record and saves the stored settings at once; nothing after Delete removed a record.
    void Save(const SavedLevel& level);
    // Removes a stored record and blocks later writes; without a record nothing happens.
    void Delete();
    // Removes a stored record; later writes still go through.
    void Clear();

private:
    std::string _key;
    bool _isDeleted = false;
};

}  // namespace Korvel::Game::Management
