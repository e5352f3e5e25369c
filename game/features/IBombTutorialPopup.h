#pragma once

namespace Korvel::Game::Features {

// The bomb explanation popup as the bomb tutorial opens it. Opening it pauses the game until it is
// closed; the screen layer implements it.
class IBombTutorialPopup {
public:
    virtual ~IBombTutorialPopup() = default;

    virtual void ShowPopup() = 0;
};

}  // namespace Korvel::Game::Features
