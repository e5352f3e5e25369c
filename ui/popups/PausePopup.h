#pragma once

#include "engine/signals/Event.h"
#include "game/management/GameManager.h"
#include "ui/popups/BasePopup.h"

namespace Korvel::UI::Popup {

// The pause screen the HUD's pause control opens: an ordinary popup that pauses the game while it is
// open, like the other popups. Its controls (resume, restart, home, the sound and music switches, the
// language and the tile set) are the view's; the scene binds what they do.
class PausePopup : public BasePopup {
public:
    void Constructor(Game::Management::GameManager& manager) { _manager = &manager; }

    // Opening an open pause screen again does nothing, so the game is paused once for it.
    void ShowPopup() override;
    void ClosePopup() override;
    bool IsOpen() const { return _isOpen; }

private:
    Game::Management::GameManager* _manager = nullptr;
    bool _isOpen = false;
};

}  // namespace Korvel::UI::Popup
