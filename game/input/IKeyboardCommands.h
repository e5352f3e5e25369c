#pragma once

namespace Korvel::Game::Input {

// What keyboard play asks of the heads-up display and its popups; the scene binds it to their controls.
class IKeyboardCommands {
public:
    virtual ~IKeyboardCommands() = default;

    // H.
    virtual void UseHint() = 0;
    // S.
    virtual void UseShuffle() = 0;
    // Escape.
    virtual void OpenMenu() = 0;
    // Tab: the keyboard focus moves on to the display's next control, or the open popup's.
    virtual void FocusNextControl() = 0;
    // Shift+Tab: back to the previous one.
    virtual void FocusPreviousControl() = 0;
    // Whether one of the controls has the focus; Enter and Space go to it then, not to the grid.
    virtual bool HasControlFocus() const = 0;
    // Enter or Space: presses the focused control.
    virtual void PressFocusedControl() = 0;
    // An arrow: the focus goes back to the grid.
    virtual void ClearControlFocus() = 0;
    // A popup or overlay lies over the grid; arrows and Enter leave the tiles alone then.
    virtual bool IsGridCovered() const = 0;
};

}  // namespace Korvel::Game::Input
