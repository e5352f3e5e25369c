#pragma once

namespace Korvel::Game::Features {

// The gravity explanation popup as the gravity tutorial opens it: plain gravity, or gravity that turns
// after each slide. Opening it pauses the game until it is closed; the screen layer implements it.
class IGravityTutorialPopup {
public:
    virtual ~IGravityTutorialPopup() = default;

    virtual void Explain(bool turning) = 0;
};

}  // namespace Korvel::Game::Features
