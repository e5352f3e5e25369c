#pragma once

#include "engine/routines/Routine.h"
#include "game/features/BaseFeature.h"
#include "game/features/IBombTutorialPopup.h"

#include <string>

namespace Korvel::Game::Features {

// Opens the bomb explanation popup at the start of the first play of a bomb level, once for good: the
// stored flag is set before the popup opens, so an interrupted first play never shows it again.
//
//     {"type": "BombTutorialFeature", "prefsProperty": "bomb_tutorial_showed"}
class BombTutorialFeature final : public Feature<BombTutorialFeature> {
public:
    static constexpr const char* TYPE = "BombTutorialFeature";
    static constexpr const char* DEFAULT_PREFS_PROPERTY = "bomb_tutorial_showed";
    static constexpr const char* PREFS_PROPERTY_MEMBER = "prefsProperty";

    // The popup is optional: without one only the flag is recorded.
    void Constructor(IBombTutorialPopup* tutorial) { _tutorial = tutorial; }

    // Ends at once; it does not wait for the popup to close.
    Engine::Routine Append() override;
    void Read(Engine::JsonReader& reader) override;

    const std::string& PrefsProperty() const { return _prefsProperty; }

private:
    std::string _prefsProperty = DEFAULT_PREFS_PROPERTY;
    IBombTutorialPopup* _tutorial = nullptr;
};

}  // namespace Korvel::Game::Features
