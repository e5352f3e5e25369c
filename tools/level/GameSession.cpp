/*
 * Builds the game scene around a bot, steps its frames and gathers what happened into one result.
 * Construction does all the wiring and starts the container last, so Play only has to step frames.
 * Meanwhile listeners on the game's signals update the counters, and the first end signal fixes
 * the outcome and totals, which stops Play's loop.
 */
#include "tools/level/GameSession.h"

#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/settings/StoredSettings.h"
#include "engine/signals/SignalBus.h"
#include "game/effects/Star.h"
#include "game/features/Bomb.h"
#include "game/features/BombExplodedSignal.h"
#include "game/features/BombTutorialFeature.h"
#include "game/features/GravityTutorialFeature.h"
#include "game/features/TutorialFeature.h"
#include "game/grid/GridShuffler.h"
#include "game/grid/Tile.h"
#include "game/grid/TileTemplate.h"
#include "game/input/Input.h"
#include "game/input/PathIsFoundSignal.h"
#include "game/management/GameManager.h"
#include "game/management/LevelManager.h"
#include "game/management/ScoreController.h"
#include "game/management/TimeIsOverSignal.h"
#include "game/management/VictorySignal.h"
#include "game/settings/Level.h"
#include "tools/level/Bot.h"

namespace Korvel::Tools::Level {
namespace {

using namespace Korvel::Game;

// The game's phone screen, on which the grid is fitted and tapped.
constexpr int SCREEN_WIDTH = 1080;
constexpr int SCREEN_HEIGHT = 1920;

Features::Bomb& BuildBomb(Engine::Transform& parent) {
    return Engine::GameObject::Create("Bomb", &parent).AddComponent<Features::Bomb>();
}

// Stars fly only as tweens here; nobody looks at them.
Effects::Star& BuildStar(Engine::Transform& parent) {
    Engine::GameObject& object = Engine::GameObject::Create("Star", &parent);
    object.SetActive(false);
    return object.AddComponent<Effects::Star>();
}

}  // namespace

GameSession::GameSession(std::shared_ptr<const Game::Settings::Level> level, BotStyle style)
    : _builder(
          Installers::GameSceneBuilder::LoadIconSettings(),
          []() -> Grid::Tile& { return Grid::TileTemplate::Build(); }, BuildStar,
          Features::BombTemplate("Bomb", BuildBomb)) {
    Build(std::move(level), std::move(style));
}

GameSession::~GameSession() = default;

void GameSession::Build(std::shared_ptr<const Game::Settings::Level> level, BotStyle style) {
    // A fresh store per play: level 0 is the file's level and nothing is saved. The guided tutorial
    // waits for its overlay, which has no screen here, so the level's tutorials count as seen.
    Engine::StoredSettings::Open({});
    // Each kind of tutorial names its own key in the store, so the keys can only be written after
    // Open has set up the store.
    for (const Features::IFeature* feature : level->Features()) {
        if (const auto* tutorial = dynamic_cast<const Features::TutorialFeature*>(feature))
            Engine::StoredSettings::SetInt(tutorial->PrefsProperty(), 1);
        if (const auto* tutorial = dynamic_cast<const Features::BombTutorialFeature*>(feature))
            Engine::StoredSettings::SetInt(tutorial->PrefsProperty(), 1);
        if (const auto* tutorial = dynamic_cast<const Features::GravityTutorialFeature*>(feature))
            Engine::StoredSettings::SetInt(tutorial->PrefsProperty(), 1);
    }
    // The size is set before the camera and the scene exist, so whatever reads it while they are
    // built sees the phone's screen.
    _graphics.GetScreen().SetSize(SCREEN_WIDTH, SCREEN_HEIGHT);

    auto& camera = Engine::GameObject::Create("Camera").AddComponent<Engine::CameraComponent>();
    Management::LevelManagerSettings settings;
    // The move leaves the pointer empty, so the loop over the level's features has to come before
    // it.
    settings.levels = {std::move(level)};
    const Installers::GameSceneParts parts = _builder.Build(_container, camera, std::move(settings));
    _levelManager = parts.levelManager;
    _score = parts.score;
    auto& bot = parts.input->GameObject().AddComponent<Bot>(_inputQueue, camera, std::move(style));
    _bot = &bot;
    _container.BindInstance(bot);

    // The listeners are attached before Initialize, so a signal raised while the play is being
    // prepared is not missed.
    Engine::SignalBus& bus = _container.Resolve<Engine::SignalBus>();
    _victory = bus.Subscribe<Management::VictorySignal>([this] { End(Outcome::Victory); });
    _timeIsOver = bus.Subscribe<Management::TimeIsOverSignal>([this] { End(Outcome::TimeOver); });
    // The count is raised outside End's guard, so an explosion after the play has ended still adds
    // to it but leaves the outcome alone.
    _bombExploded = bus.Subscribe<Features::BombExplodedSignal>([this] {
        ++_result.bombsExploded;
        End(Outcome::BombExploded);
    });
    _merge = bus.Subscribe<Input::PathIsFoundSignal>([this] { ++_result.merges; });
    // Besides counting, a shuffle marks the first moment without a pair, just as a failed search
    // of the bot does.
    _shuffle = parts.shuffler->ShuffleEvent.AddListener([this] {
        ++_result.shuffles;
        NoPair();
    });
    _hint = bot.HintShown.AddListener([this] { ++_result.hintsShown; });
    _botNoPair = bot.NoPair.AddListener([this] { NoPair(); });
    // This comes last, once the bot is bound and every listener is in place.
    _container.Initialize();
}

bool GameSession::IsPrepared() const {
    return _levelManager->IsPrepared();
}

PlayResult GameSession::Play(double maxSeconds, const std::function<void(double seconds)>& progress) {
    // The limit is cut down to whole frames: 0.99 s gives 59.
    const int maxFrames = static_cast<int>(maxSeconds * FRAMES_PER_SECOND);
    int frames = 0;
    while (IsPrepared() && !_ended && frames < maxFrames) {
        // Frames go in chunks of at most a second, the last one shortened: a limit of 2.5 s is 150
        // frames, asked for as 60, 60 and 30. The loop looks at _ended only between chunks, so End
        // reads the time and score at the signal itself.
        frames += _driver.Step(std::min(FRAMES_PER_SECOND, maxFrames - frames));
        if (progress)
            progress(static_cast<double>(frames) / FRAMES_PER_SECOND);
    }
    // This covers a level that could not be prepared as well as a limit that ran out; in the first
    // case no frame was stepped.
    if (!_ended)
        End(Outcome::Unfinished);
    return _result;
}

// Only the first call has an effect, as a negative value means not set yet: calls at 12 s and 40 s
// leave 12.
void GameSession::NoPair() {
    if (_result.firstNoPair < 0)
        _result.firstNoPair = _levelManager->Duration();
}

// Takes the time, score and bot's totals as they stand at the first end. The other counters are
// already in the result, kept up to date by the listeners.
void GameSession::End(Outcome outcome) {
    // The first end counts: a countdown that ran out during the victory's stars still reports.
    if (_ended)
        return;
    _ended = true;
    _result.outcome = outcome;
    _result.timeUsed = _levelManager->Duration();
    _result.score = _score->Score();
    _result.hintsUsed = _bot->HintsUsed();
    _result.shufflesUsed = _bot->ShufflesUsed();
    _result.refusedPairs = _bot->RefusedPairs();
}

}  // namespace Korvel::Tools::Level
