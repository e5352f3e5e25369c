#include "app/Scenes.h"

#include "app/Autoplay.h"
#include "app/GameHud.h"
#include "app/GameOptions.h"
#include "app/SceneContext.h"
#include "app/SceneKit.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/Scene.h"
#include "engine/sdl/Application.h"
#include "engine/signals/SignalBus.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/effects/PathLine.h"
#include "game/effects/Star.h"
#include "game/effects/StarSpawner.h"
#include "game/features/TutorialFeature.h"
#include "game/generators/IconsGenerator.h"
#include "game/grid/GameCamera.h"
#include "game/grid/GridFitter.h"
#include "game/grid/GridShuffler.h"
#include "game/grid/GridTiles.h"
#include "game/grid/IconsSwitcher.h"
#include "game/grid/Tile.h"
#include "game/grid/TileTemplate.h"
#include "game/input/FailMergeFeedback.h"
#include "game/input/Input.h"
#include "game/input/KeyboardCommands.h"
#include "game/input/KeyboardPlay.h"
#include "game/input/PairMergeController.h"
#include "game/installers/GameInstaller.h"
#include "game/installers/GameSettingsInstaller.h"
#include "game/installers/SceneLoader.h"
#include "game/installers/TutorialSceneChecker.h"
#include "game/management/GameManager.h"
#include "game/management/LevelManager.h"
#include "game/management/LevelSaver.h"
#include "game/management/ScoreController.h"
#include "game/management/TileGenerator.h"
#include "game/management/Timer.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/pathfinding/PairFinder.h"
#include "game/replay/ReplayPlayer.h"
#include "game/replay/ReplayRecorder.h"
#include "game/settings/IconsGeneratorSettings.h"
#include "game/settings/LevelList.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/BombExplodedPopup.h"
#include "ui/popups/ContinuePopupViews.h"
#include "ui/popups/DataProtectionPopup.h"
#include "ui/popups/RewardedVideoPopup.h"
#include "ui/popups/TimeIsOverPopup.h"
#include "ui/popups/VictoryPopup.h"
#include "ui/popups/VictoryPopupView.h"
#include "ui/tutorial/BombTutorialPopup.h"
#include "ui/tutorial/BombTutorialPopupView.h"
#include "ui/tutorial/TutorialOverlayView.h"
#include "ui/tutorial/TutorialPopup.h"
#include "ui/widgets/Button.h"

#include <algorithm>
#include <initializer_list>

namespace Korvel::App::Scenes {
namespace {

using namespace Korvel::Game;

Effects::Star& MakeStar(Engine::Transform& parent) {
    Engine::GameObject& object = Engine::GameObject::Create("Star", &parent);
    object.SetActive(false);
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(Grid::TileTemplate::IconSprite("⭐"));
    object.Transform().SetLocalScale({0.35f, 0.35f, 0.35f});
    return object.AddComponent<Effects::Star>();
}

Management::LevelManagerSettings LevelSettings() {
    Management::LevelManagerSettings settings;
    if (auto levels = Engine::Resources::Load<Settings::LevelList>(Settings::LevelList::ASSET_NAME))
        settings.levels = levels->Levels();
    return settings;
}

// The result popups of a play, their controls bound to the heads-up display's actions. Without an ad
// manager there is no video to offer, so the video controls are left out.
struct ResultPopups {
    UI::Popup::VictoryPopupView victory;
    UI::Popup::ContinuePopupViews::TimeIsOver timeIsOver;
    UI::Popup::ContinuePopupViews::BombExploded bombExploded;
    UI::Tutorial::BombTutorialPopupView bombTutorial;
};

ResultPopups MakeResultPopups(SceneContext& context, Engine::Transform& canvas, GameHud& hud) {
    ResultPopups popups{UI::Popup::VictoryPopupView::Create(canvas),
                        UI::Popup::ContinuePopupViews::CreateTimeIsOver(canvas),
                        UI::Popup::ContinuePopupViews::CreateBombExploded(canvas),
                        UI::Tutorial::BombTutorialPopupView::Create(canvas)};
    SceneKit::Connect(context, popups.victory.popup->ClaimRewards,
                      [&hud](std::int32_t score) { hud.ClaimVictory(score); });
    SceneKit::Connect(context, popups.victory.popup->ClaimX2Rewards,
                      [&hud](std::int32_t score) { hud.ClaimAgain(score); });
    SceneKit::Connect(context, popups.victory.next->AfterAnimationClick, [&hud] { hud.NextLevel(); });
    SceneKit::Connect(context, popups.timeIsOver.restart->AfterAnimationClick, [&hud] { hud.Restart(); });
    SceneKit::Connect(context, popups.bombExploded.restart->AfterAnimationClick, [&hud] { hud.Restart(); });
    if (!UI::Popup::RewardedVideoPopup::AdsManager()) {
        popups.victory.claimX2->GameObject().SetActive(false);
        popups.timeIsOver.watch->GameObject().SetActive(false);
        popups.bombExploded.watch->GameObject().SetActive(false);
    }
    return popups;
}

// Points the tutorial overlay's steps at the first level's guided tiles, once the grid is built.
void PointTutorial(const UI::Tutorial::TutorialOverlayView& view, Management::LevelManager& levelManager,
                   const Grid::GridTiles& grid) {
    Settings::ILevel* level = levelManager.Level();
    if (!level)
        return;
    for (Features::IFeature* feature : level->Features()) {
        auto* tutorial = dynamic_cast<Features::TutorialFeature*>(feature);
        if (!tutorial)
            continue;
        const auto cells = tutorial->TilePositions();
        for (std::size_t step = 0; step < cells.size(); ++step)
            if (Grid::Tile* tile = grid.GetCell(cells[step]))
                view.PointAt(static_cast<std::int32_t>(step), tile->Transform());
    }
}

std::shared_ptr<Settings::IconsGeneratorSettings> IconSettings() {
    auto loaded = Engine::Resources::Load<Settings::IconsGeneratorSettings>(
        Settings::IconsGeneratorSettings::ASSET_NAME);
    return loaded ? std::make_shared<Settings::IconsGeneratorSettings>(*loaded) : nullptr;
}

}  // namespace

void BuildGame(Engine::Scene& scene, Engine::Application& application, const GameOptions& options) {
    Engine::GameObject& root = scene.CreateGameObject("SceneContext");
    auto& context = root.AddComponent<SceneContext>();
    Engine::Container& container = context.Container();
    // Replays: made before the level is prepared; a replay's player first, so the recorder takes the
    // replayed start.
    if (options.replay)
        container.BindInstance(root.AddComponent<Replay::ReplayPlayer>(*options.replay));
    container.BindInstance(root.AddComponent<Replay::ReplayRecorder>());

    Engine::CameraComponent& camera = SceneKit::MakeCamera(scene);
    auto& gameCamera = camera.GameObject().AddComponent<Grid::GameCamera>();
    Engine::GameObject& stars = scene.CreateGameObject("Stars");

    auto settingsInstaller = std::make_shared<Installers::GameSettingsInstaller>(IconSettings());
    context.Keep(settingsInstaller);
    settingsInstaller->InstallBindings(container);
    Installers::GameInstaller([]() -> Grid::Tile& { return Grid::TileTemplate::Build(); }, MakeStar,
                              stars.Transform())
        .InstallBindings(container);

    Engine::GameObject& controllers = scene.CreateGameObject("Controllers");
    auto& levelManager = controllers.AddComponent<Management::LevelManager>();
    auto& levelSaver = controllers.AddComponent<Management::LevelSaver>();
    levelManager.SetSettings(LevelSettings());
    levelManager.SetLevelSaver(&levelSaver);
    auto& timer = controllers.AddComponent<Management::Timer>();
    auto& score = controllers.AddComponent<Management::ScoreController>();
    auto& input = controllers.AddComponent<Input::Input>();
    auto& merge = controllers.AddComponent<Input::PairMergeController>();
    auto& gameManager = controllers.AddComponent<Management::GameManager>();
    auto& iconsGenerator = controllers.AddComponent<Generators::IconsGenerator>();
    auto& tileGenerator = controllers.AddComponent<Management::TileGenerator>();
    auto& loader = controllers.AddComponent<Game::SceneLoader>();

    Engine::GameObject& gridObject = scene.CreateGameObject("Grid");
    auto& grid = gridObject.AddComponent<Grid::GridTiles>();
    auto& pathfinder = gridObject.AddComponent<Pathfinding::GridTilesPathfinder>();
    auto& pairFinder = gridObject.AddComponent<Pathfinding::PairFinder>();
    auto& shuffler = gridObject.AddComponent<Grid::GridShuffler>();
    auto& switcher = gridObject.AddComponent<Grid::IconsSwitcher>();
    auto& fitter = gridObject.AddComponent<Grid::GridFitter>();

    Engine::GameObject& effects = scene.CreateGameObject("Effects");
    auto& starSpawner = effects.AddComponent<Effects::StarSpawner>();
    auto& line = effects.AddComponent<Engine::LineRenderer>();
    line.SetWidth(0.12f);
    line.SetColor({1, 0.85f, 0.2f, 0});
    line.SetUseWorldSpace(true);
    line.SetSortingOrder(10);
    auto& pathLine = effects.AddComponent<Effects::PathLine>();

    // The heads-up display: top band for level, score and time; bottom band for the controls.
    Engine::RectTransform& canvas = SceneKit::MakeCanvas(scene);
    Engine::Text& levelText = SceneKit::MakeText(canvas, "Level", {0, 0.94f}, {0.34f, 0.99f}, 48, "");
    Engine::Text& scoreText = SceneKit::MakeText(canvas, "Score", {0.34f, 0.94f}, {0.66f, 0.99f}, 56, "0");
    Engine::Text& timeText = SceneKit::MakeText(canvas, "Time", {0.66f, 0.94f}, {1, 0.99f}, 48, "");
    Engine::Text* hintText = nullptr;
    Engine::Text* shuffleText = nullptr;
    auto& hud = canvas.GameObject().AddComponent<GameHud>();
    SceneKit::MakeButton(
        context, canvas, "Hint", {0.04f, 0.09f}, {0.34f, 0.15f}, "Hint", [&hud] { hud.UseHint(); },
        &hintText);
    SceneKit::MakeButton(
        context, canvas, "Shuffle", {0.36f, 0.09f}, {0.66f, 0.15f}, "Shuffle", [&hud] { hud.UseShuffle(); },
        &shuffleText);
    SceneKit::MakeButton(context, canvas, "Menu", {0.68f, 0.09f}, {0.96f, 0.15f}, "Menu",
                         [&hud] { hud.OpenMenu(); });
    SceneKit::MakeText(canvas, "Banner", {0, 0}, {1, 0.07f}, 32, "", SceneKit::TEXT);
    starSpawner.SetTarget(static_cast<const Engine::RectTransform*>(&scoreText.GameObject().Transform()),
                          &camera);

    hud.SetViews(levelText, scoreText, timeText, *hintText, *shuffleText);

    Engine::RectTransform& overlays = SceneKit::MakeCanvas(scene, 10);
    const UI::Tutorial::TutorialOverlayView tutorial =
        UI::Tutorial::TutorialOverlayView::Create(overlays, &camera);
    const ResultPopups popups = MakeResultPopups(context, overlays, hud);

    // Keyboard play and the "why not" of a failed merge. The grid leaves its keys alone while a result
    // popup or the bomb explanation is open. Tab has no display control to move to yet.
    auto keyboardCommands = std::make_shared<Input::KeyboardCommands>();
    auto popupsOpen = std::make_shared<int>(0);
    for (UI::Popup::BasePopup* popup :
         std::initializer_list<UI::Popup::BasePopup*>{popups.victory.popup, popups.timeIsOver.popup,
                                                      popups.bombExploded.popup, popups.bombTutorial.popup}) {
        SceneKit::Connect(context, popup->Show, [popupsOpen] { ++*popupsOpen; });
        SceneKit::Connect(context, popup->Hide, [popupsOpen] { *popupsOpen = std::max(0, *popupsOpen - 1); });
    }
    keyboardCommands->useHint = [&hud] { hud.UseHint(); };
    keyboardCommands->useShuffle = [&hud] { hud.UseShuffle(); };
    keyboardCommands->openMenu = [&hud] { hud.OpenMenu(); };
    keyboardCommands->isGridCovered = [popupsOpen] { return *popupsOpen > 0; };
    context.Keep(keyboardCommands);
    context.Keep(popupsOpen);
    container.BindInstance(
        controllers.AddComponent<Input::KeyboardPlay>(application.Dispatcher(), keyboardCommands.get()));
    container.BindInstance(controllers.AddComponent<Input::FailMergeFeedback>(
        &application.Audio(), Engine::SoundLibrary().Get("merge_fail")));

    // The level manager prepares the play before the fitter fits the grid: bound first, injected first.
    container.BindInstance<Generators::IconsGenerator, Generators::IIconsGenerator>(iconsGenerator);
    container.BindInstance<Management::TileGenerator, Management::ITileGenerator>(tileGenerator);
    container.BindInstance<Management::Timer, Management::ITimer>(timer);
    container.BindInstance<Management::ScoreController, Management::IScoreController>(score);
    container.BindInstance(grid);
    container.BindInstance(levelManager);
    container.BindInstance(levelManager.Progression());
    container.BindInstance(levelSaver);
    container.BindInstance(gameCamera);
    container.BindInstance(fitter);
    container.BindInstance<Pathfinding::GridTilesPathfinder, Pathfinding::IPathfinder>(pathfinder);
    container.BindInstance(pairFinder);
    container.BindInstance(shuffler);
    container.BindInstance(switcher);
    container.BindInstance(input);
    container.BindInstance(merge);
    container.BindInstance(starSpawner);
    container.BindInstance(pathLine);
    container.BindInstance(gameManager);
    container.BindInstance(loader);
    container.BindInstance(hud);
    container.BindInstance(*popups.victory.popup);
    container.BindInstance(*popups.timeIsOver.popup);
    container.BindInstance(*popups.bombExploded.popup);
    container.BindInstance<UI::Tutorial::BombTutorialPopup, Features::IBombTutorialPopup>(
        *popups.bombTutorial.popup);
    container.BindInstance<UI::Tutorial::TutorialPopup, Features::ITutorialOverlay>(*tutorial.overlay);
    if (options.autoplay) {
        auto& bot = controllers.AddComponent<Autoplay>(application.Input(), camera);
        bot.AddControl("Tutorial", *tutorial.skip);
        bot.AddControl("Victory", *popups.victory.next);
        bot.AddControl("Time is over", *popups.timeIsOver.restart);
        bot.AddControl("Bomb exploded", *popups.bombExploded.restart);
        container.BindInstance(bot);
    }
    container.Initialize();
    PointTutorial(tutorial, levelManager, grid);
}

}  // namespace Korvel::App::Scenes
