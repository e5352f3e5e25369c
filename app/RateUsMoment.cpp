/*
 * Opens the rating prompt at scene start when a claimed victory is pending, and pairs the game's
 * pause with the prompt's open and result events.
 */
#include "app/RateUsMoment.h"

#include "game/management/GameManager.h"
#include "ui/rateus/RateApp.h"

#include <utility>

namespace Korvel::App {

void RateUsMoment::Constructor(Game::Management::GameManager& gameManager) {
    Game::Management::GameManager* manager = &gameManager;
    _opened = _prompt.OpenEvent.AddListener([this, manager] {
        if (!std::exchange(_pausing, true))
            manager->Pause();
    });
    _answered = _prompt.ResultEvent.AddListener([this, manager](bool) {
        if (std::exchange(_pausing, false))
            manager->Resume();
    });
}

void RateUsMoment::Start() {
    if (!Shared()._pending)
        return;
    // Cleared before opening, so a claim is used up even if the prompt declines.
    Shared()._pending = false;
    _prompt.Open();
}

}  // namespace Korvel::App
