#pragma once

#include "engine/resources/JsonReader.h"
#include "game/settings/Level.h"

#include <memory>
#include <vector>

namespace Korvel::Game::Settings {

// The defined levels in play order, one asset for the game ("Levels"):
// {"levels": ["levels/level_001", "levels/level_002", ...]}. A level file that does not load leaves its
// entry empty, with its problems logged, so that the levels after it keep their numbers.
class LevelList {
public:
    static constexpr const char* ASSET_NAME = "Levels";

    LevelList() = default;
    explicit LevelList(std::vector<std::shared_ptr<const Level>> levels);

    // Entries may be empty (null in the file, or a level that did not load).
    const std::vector<std::shared_ptr<const Level>>& Levels() const { return _levels; }

    static LevelList FromJson(Engine::JsonReader& reader);

private:
    std::vector<std::shared_ptr<const Level>> _levels;
};

}  // namespace Korvel::Game::Settings
