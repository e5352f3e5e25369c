#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"
#include "game/effects/ComboCounter.h"
#include "ui/widgets/HudView.h"

#include <cstdint>
#include <vector>

namespace Korvel::Engine {
class Button;
class GameObject;
class Text;
}  // namespace Korvel::Engine
namespace Korvel::Game {
class SceneLoader;
}
namespace Korvel::Game::Grid {
class GridShuffler;
}
namespace Korvel::Game::Input {
class Input;
}
namespace Korvel::Game::Management {
class GameManager;
class LevelManager;
class LevelSaver;
class ScoreController;
class Timer;
}  // namespace Korvel::Game::Management
namespace Korvel::Game::Pathfinding {
class PairFinder;
}
namespace Korvel::UI::Popup {
class GetExtraPopup;
}
namespace Korvel::UI::Widgets {
class CounterPrefs;
}

namespace Korvel::App {

// Binds the heads-up display (HudView) to the play: the level number, the score and the countdown (its
// chip hidden on untimed levels); the hint control spends a charge on the pair finder's hint and the
// shuffle control one on a shuffle, both only while taps reach the grid; an empty control opens the
// get-extra offer when there is one, whose video adds a charge; the menu control keeps the play and
// goes to the menu. It also carries the actions behind the result popups' controls (claiming a victory,
// the next level, a restart, which carry a replay's recording over to the next scene), and the order in which
// the keyboard's Tab goes through the controls.
class GameHud : public Engine::Component {
public:
    static constexpr const char* HINT_OFFER_TERM = "get_extra_text";
    static constexpr const char* SHUFFLE_OFFER_TERM = "get_extra_shuffle_text";

    explicit GameHud(UI::Widgets::HudView view) : _view(view) {}

    void Constructor(Game::Management::LevelManager& levelManager, Game::Management::LevelSaver& levelSaver,
                     Game::Management::ScoreController& score, Game::Management::Timer& timer,
                     Game::Management::GameManager& gameManager, Game::Pathfinding::PairFinder& pairFinder,
                     Game::Grid::GridShuffler& shuffler, Game::Input::Input& input,
                     Game::SceneLoader& sceneLoader);

    // The offer an empty control opens, and its label that names what the video brings; without an
    // offer (no ad manager, so no video) an empty control only shows that it is empty. Set before the
    // container injects the HUD.
    void SetGetExtra(UI::Popup::GetExtraPopup* popup, Engine::Text* offerText) {
        _getExtra = popup;
        _offerText = offerText;
    }

    // The popups whose controls Tab goes through while one is open, in drawing order (the last on top).
    void SetFocusPopups(std::vector<const Engine::GameObject*> popups) { _focusPopups = std::move(popups); }
    // The controls Tab goes through now: the interactable controls of the topmost open popup that has
    // any, in reading order; otherwise the display's pause, menu, hint and shuffle.
    std::vector<Engine::Button*> FocusOrder() const;

    // The victory popup's claim: the saved play is gone, the level's record (stars, best score and time)
    // improves, the rewards are credited, the level advances (a replay for stars does neither).
    void ClaimVictory(std::int32_t score);
    // The doubled claim credits the rewards once more.
    void ClaimAgain(std::int32_t score);
    // The victory popup's next control: the next level, or back to the menu after a replay for stars.
    void NextLevel();
    // A restart control; its popup has already marked the next load as a restart.
    void Restart();
    void UseHint();
    void UseShuffle();
    void OpenMenu();

private:
    void OfferExtra(UI::Widgets::CounterPrefs& counter);

    UI::Widgets::HudView _view;
    Game::Management::LevelManager* _levelManager = nullptr;
    Game::Management::LevelSaver* _levelSaver = nullptr;
    Game::Management::GameManager* _gameManager = nullptr;
    Game::Pathfinding::PairFinder* _pairFinder = nullptr;
    Game::Grid::GridShuffler* _shuffler = nullptr;
    Game::Input::Input* _input = nullptr;
    Game::SceneLoader* _sceneLoader = nullptr;
    UI::Popup::GetExtraPopup* _getExtra = nullptr;
    Engine::Text* _offerText = nullptr;
    // The control whose charge the open get-extra offer is for.
    UI::Widgets::CounterPrefs* _extraFor = nullptr;
    std::vector<const Engine::GameObject*> _focusPopups;
    // The statistics' best combo counts the same quick runs as the board's combo words.
    Game::Effects::ComboCounter _combo;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Korvel::App
