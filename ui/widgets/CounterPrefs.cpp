/*
 * Layers storage over Counter: a change first runs the base method, events included, and then the
 * new count goes to the settings.
 */
#include "ui/widgets/CounterPrefs.h"

#include "engine/settings/StoredSettings.h"

namespace Korvel::UI::Widgets {

using Engine::StoredSettings;

CounterPrefs::CounterPrefs(std::string prefsName, std::int32_t defaultCount)
    : _prefsName(std::move(prefsName)), _defaultCount(defaultCount) {}

void CounterPrefs::Awake() {
    // _count starts at 0, so adding the stored value sets it and announces it too.
    Add(StoredSettings::GetInt(_prefsName, _defaultCount));
}

void CounterPrefs::Add(std::int32_t count) {
    Counter::Add(count);
    Store();
}

void CounterPrefs::Decrement(bool invokeEvent) {
    if (_isBlocked)
        return;
    Counter::Decrement(invokeEvent);
    Store();
}

void CounterPrefs::OnDestroy() {
    StoredSettings::Save();
}

void CounterPrefs::Store() {
    StoredSettings::SetInt(_prefsName, _count);
}

}  // namespace Korvel::UI::Widgets
