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
    // Tab: the keyboard focus moves on to the display's next control.
    virtual void FocusNextControl() = 0;
    // A popup or overlay lies over the grid; arrows and Enter leave the tiles alone then.
    virtual bool IsGridCovered() const = 0;
};

}  // namespace Korvel::Game::Input
