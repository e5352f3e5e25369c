#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Event.h"
#include "game/management/SavedLevelStore.h"

#include <string>

namespace Korvel::UI::Widgets {

// Decides on the menu between "continue" and "play": a saved level in progress that belongs to the
// stored level number can be continued, anything else starts a new level. The decision is made once,
// at Start, when the screen's listeners are connected.
class LevelChecker : public Engine::Component {
public:
    static constexpr const char* DEFAULT_LEVEL_INDEX_PREFS = "Level_Number";

    explicit LevelChecker(std::string levelIndexPrefs = DEFAULT_LEVEL_INDEX_PREFS,
                          Game::Management::SavedLevelStore levelSaver = Game::Management::SavedLevelStore())
        : _levelIndexPrefs(std::move(levelIndexPrefs)), _levelSaver(std::move(levelSaver)) {}

    Engine::Event<> NewLevelEvent;
    Engine::Event<> ContinueLevelEvent;

protected:
    void Start() override;

private:
    std::string _levelIndexPrefs;
    Game::Management::SavedLevelStore _levelSaver;
};

}  // namespace Korvel::UI::Widgets
