#pragma once

#include "game/features/IBombTutorialPopup.h"
#include "game/management/GameManager.h"
#include "ui/popups/BasePopup.h"

namespace Korvel::UI::Tutorial {

// The bomb explanation, opened once by the bomb tutorial: an ordinary popup that pauses the game
// while it is open.
class BombTutorialPopup : public Popup::BasePopup, public Game::Features::IBombTutorialPopup {
public:
    void Constructor(Game::Management::GameManager& manager) { _manager = &manager; }

    void ShowPopup() override;
    void ClosePopup() override;

private:
    Game::Management::GameManager* _manager = nullptr;
    // Whether this popup holds one of the game's pauses, so a second close cannot resume another's.
    bool _pausing = false;
};

}  // namespace Korvel::UI::Tutorial
