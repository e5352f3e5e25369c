#pragma once

#include "game/features/IGravityTutorialPopup.h"
#include "ui/tutorial/BombTutorialPopup.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::UI::Tutorial {

// The gravity explanations, opened once each by the gravity tutorial: the bomb explanation's popup,
// which pauses the game while open, with the title and text of plain or turning gravity.
class GravityTutorialPopup : public BombTutorialPopup, public Game::Features::IGravityTutorialPopup {
public:
    static constexpr const char* TITLE_TERM = "gravity_tutorial_title";
    static constexpr const char* TEXT_TERM = "gravity_tutorial_text";
    static constexpr const char* TURNING_TITLE_TERM = "turning_gravity_tutorial_title";
    static constexpr const char* TURNING_TEXT_TERM = "turning_gravity_tutorial_text";

    void SetLabels(Engine::Text& title, Engine::Text& text) {
        _title = &title;
        _text = &text;
    }

    void Explain(bool turning) override;

private:
    Engine::Text* _title = nullptr;
    Engine::Text* _text = nullptr;
};

}  // namespace Korvel::UI::Tutorial
