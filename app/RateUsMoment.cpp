/*
 * Opens the rating prompt at scene start when a victory claim is pending, and pauses the game
 * manager from the prompt's opening until its result.
 */
#include "app/RateUsMoment.h"

#include "game/management/GameManager.h"
#include "ui/rateus/RateApp.h"

namespace Korvel::App {

void RateUsMoment::Constructor(Game::Management::GameManager& gameManager) {
    Game::Management::GameManager* manager = &gameManager;
    _opened = _prompt.OpenEvent.AddListener([manager] { manager->Pause(); });
    _answered = _prompt.ResultEvent.AddListener([manager](bool) { manager->Resume(); });
}

void RateUsMoment::Start() {
    if (!_pending)
        return;
    // Cleared whether or not the prompt then opens, so a claim asks only once.
    _pending = false;
    _prompt.Open();
}

}  // namespace Korvel::App
