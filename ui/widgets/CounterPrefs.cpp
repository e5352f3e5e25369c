/*
 * Keeps the inherited count in step with one stored integer: each change reloads it, applies the
 * base step and writes it back.
 */
#include "ui/widgets/CounterPrefs.h"

#include "engine/settings/StoredSettings.h"

namespace Korvel::UI::Widgets {

using Engine::StoredSettings;

CounterPrefs::CounterPrefs(std::string prefsName, std::int32_t defaultCount)
    : _prefsName(std::move(prefsName)), _defaultCount(defaultCount) {}

void CounterPrefs::Awake() {
    // The qualified call skips the override, whose Reload would take a stored 5 and then add 5
    // again.
    Counter::Add(StoredSettings::GetInt(_prefsName, _defaultCount) - _count);
    Store();
}

void CounterPrefs::LateUpdate() {
    Reload();
}

void CounterPrefs::Add(std::int32_t count) {
    Reload();
    Counter::Add(count);
    Store();
}

void CounterPrefs::Decrement(bool invokeEvent) {
    if (_isBlocked)
        return;
    Reload();
    Counter::Decrement(invokeEvent);
    Store();
}

void CounterPrefs::OnDestroy() {
    StoredSettings::Save();
}

void CounterPrefs::Reload() {
    // The current count is the fallback, so a missing key changes nothing.
    const std::int32_t stored = StoredSettings::GetInt(_prefsName, _count);
    if (stored == _count)
        return;
    _count = stored;
    UpdateEvent.Invoke(_count);
}

void CounterPrefs::Store() {
    StoredSettings::SetInt(_prefsName, _count);
}

}  // namespace Korvel::UI::Widgets
