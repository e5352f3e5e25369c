#include "ui/widgets/LevelChecker.h"

#include "engine/settings/StoredSettings.h"

namespace Korvel::UI::Widgets {

void LevelChecker::Start() {
    // Without a record the loaded index is -1, which no stored level number equals.
    if (_levelSaver.Load().levelIndex == Engine::StoredSettings::GetInt(_levelIndexPrefs))
        ContinueLevelEvent.Invoke();
    else
        NewLevelEvent.Invoke();
}

}  // namespace Korvel::UI::Widgets
