#pragma once

#include "ui/widgets/Counter.h"

#include <cstdint>
#include <string>

namespace Korvel::UI::Widgets {

// A Counter kept in the stored settings under an integer key, so the count survives runs. On a
// reward-charge key of the level progression ("Reward_Hint") it shows and spends the charges that
// victories credit. The stored value is the truth: the count follows it every frame and before every
// change, so a reward credited elsewhere is shown at once and never overwritten by an older count.
class CounterPrefs : public Counter {
public:
    static constexpr const char* DEFAULT_PREFS_NAME = "Counter";
    static constexpr std::int32_t DEFAULT_COUNT = 3;

    explicit CounterPrefs(std::string prefsName = DEFAULT_PREFS_NAME,
                          std::int32_t defaultCount = DEFAULT_COUNT);

    const std::string& PrefsName() const { return _prefsName; }
    // While blocked, Decrement does nothing (a hint is already on its way).
    bool IsBlocked() const { return _isBlocked; }
    void SetIsBlocked(bool blocked) { _isBlocked = blocked; }

    void Add(std::int32_t count) override;
    void Decrement(bool invokeEvent) override;

protected:
    // Reads the stored count (or the default) and writes it back, so the key exists from now on.
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Takes the stored count when it differs, raising UpdateEvent.
    void Reload();
    void Store();

    std::string _prefsName;
    std::int32_t _defaultCount;
    bool _isBlocked = false;
};

}  // namespace Korvel::UI::Widgets
