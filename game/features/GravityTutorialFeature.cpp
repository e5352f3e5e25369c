/*
 * Shows a one-time explanation guarded by an integer in the stored settings. Read picks the
 * variant and optionally a key, PrefsProperty resolves which key applies, and Append tests and
 * saves that flag before it calls the popup.
 */
#include "game/features/GravityTutorialFeature.h"

#include "engine/settings/StoredSettings.h"

#include <utility>

namespace Korvel::Game::Features {

const std::string& GravityTutorialFeature::PrefsProperty() const {
    // Statics, because the function returns a reference that must outlive the call.
    static const std::string plain = DEFAULT_PREFS_PROPERTY;
    static const std::string turning = TURNING_PREFS_PROPERTY;
    if (!_prefsProperty.empty())
        return _prefsProperty;
    return _turning ? turning : plain;
}

Engine::Routine GravityTutorialFeature::Append() {
    const std::string& key = PrefsProperty();
    if (Engine::StoredSettings::GetInt(key, 0) != 0)
        co_return;
    Engine::StoredSettings::SetInt(key, 1);
    Engine::StoredSettings::Save();
    if (_tutorial)
        _tutorial->Explain(_turning);
}

void GravityTutorialFeature::Read(Engine::JsonReader& reader) {
    BaseFeature::Read(reader);
    reader.Optional("turning", _turning);
    std::string key;
    if (!reader.Optional("prefsProperty", key))
        return;
    // An empty key is never stored: PrefsProperty takes an empty member as "use the variant's
    // default".
    if (key.empty())
        reader.Error("prefsProperty", "the stored-settings key must not be empty");
    else
        _prefsProperty = std::move(key);
}

}  // namespace Korvel::Game::Features
