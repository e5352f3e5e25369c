#pragma once

#include "game/input/IKeyboardCommands.h"

#include <functional>

namespace Korvel::Game::Input {

// Keyboard commands bound to callbacks by the scene; a command left unbound does nothing, without
// hasControlFocus no control has the focus, and without isGridCovered the grid always takes its keys.
class KeyboardCommands final : public IKeyboardCommands {
public:
    std::function<void()> useHint;
    std::function<void()> useShuffle;
    std::function<void()> openMenu;
    std::function<void()> focusNextControl;
    std::function<void()> focusPreviousControl;
    std::function<bool()> hasControlFocus;
    std::function<void()> pressFocusedControl;
    std::function<void()> clearControlFocus;
    std::function<bool()> isGridCovered;

    void UseHint() override { Call(useHint); }
    void UseShuffle() override { Call(useShuffle); }
    void OpenMenu() override { Call(openMenu); }
    void FocusNextControl() override { Call(focusNextControl); }
    void FocusPreviousControl() override { Call(focusPreviousControl); }
    bool HasControlFocus() const override { return hasControlFocus && hasControlFocus(); }
    void PressFocusedControl() override { Call(pressFocusedControl); }
    void ClearControlFocus() override { Call(clearControlFocus); }
    bool IsGridCovered() const override { return isGridCovered && isGridCovered(); }

private:
    static void Call(const std::function<void()>& command) {
        if (command)
            command();
    }
};

}  // namespace Korvel::Game::Input
