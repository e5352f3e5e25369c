#pragma once

#include "engine/routines/Routine.h"
#include "game/features/BaseFeature.h"
#include "game/features/IGravityTutorialPopup.h"

#include <string>

namespace Korvel::Game::Features {

// Opens the gravity explanation at the start of the first play of a gravity level, once for good, as
// the bomb tutorial does: the stored flag is set before the popup opens. With "turning" it explains
// gravity that turns after each slide, under its own flag.
//
//     {"type": "GravityTutorialFeature", "turning": false, "prefsProperty": "gravity_tutorial_showed"}
class GravityTutorialFeature final : public Feature<GravityTutorialFeature> {
public:
    static constexpr const char* TYPE = "GravityTutorialFeature";
    static constexpr const char* DEFAULT_PREFS_PROPERTY = "gravity_tutorial_showed";
    static constexpr const char* TURNING_PREFS_PROPERTY = "turning_gravity_tutorial_showed";

    // The popup is optional: without one only the flag is recorded.
    void Constructor(IGravityTutorialPopup* tutorial) { _tutorial = tutorial; }

    // Ends at once; it does not wait for the popup to close.
    Engine::Routine Append() override;
    void Read(Engine::JsonReader& reader) override;

    bool Turning() const { return _turning; }
    const std::string& PrefsProperty() const;

private:
    bool _turning = false;
    std::string _prefsProperty;
    IGravityTutorialPopup* _tutorial = nullptr;
};

}  // namespace Korvel::Game::Features
