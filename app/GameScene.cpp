#include "ads/manager/Banner.h"
#include "ads/simulator/SimulatorScreen.h"
#include "app/AdsSingletons.h"
#include "app/Autoplay.h"
#include "app/BoardEffects.h"
#include "app/BoardLook.h"
#include "app/BombTemplate.h"
#include "app/CountdownWarning.h"
#include "app/DiskSpaceNotice.h"
#include "app/GameHud.h"
#include "app/GameOptions.h"
#include "app/GameSounds.h"
#include "app/LanguageChoice.h"
#include "app/PlayInvariants.h"
#include "app/RateUsMoment.h"
#include "app/SceneContext.h"
#include "app/SceneKit.h"
#include "app/Scenes.h"
#include "app/SoakMoves.h"
#include "core/components/AudioMixerVolumeController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/DeviceFacts.h"
#include "engine/device/LinkOpener.h"
#include "engine/locale/Localization.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/ObjectRef.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/Scene.h"
#include "engine/sdl/Application.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/effects/MergeBurst.h"
#include "game/effects/MergeCallouts.h"
#include "game/effects/PathLine.h"
#include "game/effects/Star.h"
#include "game/effects/StarSpawner.h"
#include "game/features/BombTemplate.h"
#include "game/features/TutorialFeature.h"
#include "game/generators/IconsSwitcher.h"
#include "game/generators/TileSetPreference.h"
#include "game/grid/GridFitter.h"
#include "game/grid/GridShuffler.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/grid/TileTemplate.h"
#include "game/input/ControlFocus.h"
#include "game/input/FailMergeFeedback.h"
#include "game/input/Input.h"
#include "game/input/KeyboardCommands.h"
#include "game/input/KeyboardPlay.h"
#include "game/input/PairMergeController.h"
#include "game/installers/GameSceneBuilder.h"
#include "game/installers/SceneLoader.h"
#include "game/management/GameManager.h"
#include "game/management/LevelManager.h"
#include "game/management/LevelSaver.h"
#include "game/management/ScoreController.h"
#include "game/management/Timer.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/pathfinding/IPathNode.h"
#include "game/pathfinding/PairFinder.h"
#include "game/replay/ReplayControls.h"
#include "game/replay/ReplayPlayer.h"
#include "game/replay/ReplayRecorder.h"
#include "game/settings/LevelList.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/BombExplodedPopup.h"
#include "ui/popups/ContinuePopupViews.h"
#include "ui/popups/GetExtraPopup.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/PausePopupView.h"
#include "ui/popups/PopupView.h"
#include "ui/popups/RewardedVideoPopup.h"
#include "ui/popups/TimeIsOverPopup.h"
#include "ui/popups/VictoryPopup.h"
#include "ui/popups/VictoryPopupView.h"
#include "ui/rateus/RateApp.h"
#include "ui/rateus/RateUsView.h"
#include "ui/tutorial/BombTutorialPopup.h"
#include "ui/tutorial/BombTutorialPopupView.h"
#include "ui/tutorial/GravityTutorialPopup.h"
#include "ui/tutorial/GravityTutorialPopupView.h"
#include "ui/tutorial/TutorialOverlayView.h"
#include "ui/tutorial/TutorialPopup.h"
#include "ui/widgets/BottomPanelOffset.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/DrawAttention.h"
#include "ui/widgets/FloatToTimeString.h"
#include "ui/widgets/FocusRing.h"
#include "ui/widgets/HudLayout.h"
#include "ui/widgets/HudView.h"
#include "ui/widgets/IntToString.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/ScreenStyle.h"
#include "ui/widgets/SoundSource.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::App::Scenes {
namespace {

using namespace Korvel::Game;

// The star factory handed to the GameSceneBuilder. The star is returned inactive, so it stays
// unseen until something activates it.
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
    // The early levels one by one, where players leave most, then milestones.
    settings.startLevelEvent = "kv_level_{0}_started";
    settings.finishLevelEvent = "kv_level_{0}_finished";
    settings.levelsSendEvent = {1, 2, 3, 4, 5, 10, 15, 20, 30, 50, 100};
    if (auto levels = Engine::Resources::Load<Settings::LevelList>(Settings::LevelList::ASSET_NAME))
        settings.levels = levels->Levels();
    return settings;
}

// The board's dress and effects: the collection's look on cards and background, the merge's bursts and
// callouts, the cross of a refused pair.
struct BoardDress {
    BoardLook* look = nullptr;
    BoardEffects* effects = nullptr;
    Engine::SpriteRenderer* refusedMark = nullptr;
};

BoardDress MakeBoardDress(Engine::Scene& scene, Engine::CameraComponent& camera,
                          const Installers::GameSceneParts& game) {
    auto& background = scene.CreateGameObject("Board Background").AddComponent<Engine::SpriteRenderer>();
    // Under every world layer the board uses.
    background.SetSortingLayer(-100);
    BoardDress dress;
    dress.look = &game.grid->GameObject().AddComponent<BoardLook>(camera, background, game.glow);
    Engine::GameObject& effects = game.pathLine->GameObject();
    auto& burst = effects.AddComponent<Effects::MergeBurst>();
    auto& callouts = effects.AddComponent<Effects::MergeCallouts>();
    dress.effects = &effects.AddComponent<BoardEffects>(burst, callouts, *dress.look);
    dress.refusedMark = &Engine::GameObject::Create("Refused Mark", &effects.Transform())
                             .AddComponent<Engine::SpriteRenderer>();
    dress.refusedMark->SetSprite(Grid::TileTemplate::IconSprite("❌"));
    dress.refusedMark->SetSortingOrder(Effects::MergeBurst::SORTING_ORDER + 5);
    return dress;
}

// Seconds a watched video adds after the time ran out.
constexpr float EXTRA_SECONDS = 30;

// The popups of a play, their controls bound to the heads-up display's actions. Without an ad manager
// there is no video to offer: the video controls are left out, the texts offer the restart alone and no
// empty control opens the get-extra offer.
struct Popups {
    UI::Popup::VictoryPopupView victory;
    UI::Popup::ContinuePopupViews::TimeIsOver timeIsOver;
    UI::Popup::ContinuePopupViews::BombExploded bombExploded;
    UI::Popup::ContinuePopupViews::GetExtra getExtra;
    UI::Tutorial::BombTutorialPopupView bombTutorial;
    UI::Tutorial::GravityTutorialPopupView gravityTutorial;
    UI::RateUs::RateUsView rateUs;
    UI::Popup::PausePopupView pause;
};

// The popup's label that shows the term, or null.
Engine::Text* LabelOfTerm(const Engine::Component& popup, std::string_view term) {
    // Compares the term key rather than the shown text, so the lookup works in every language. The
    // first match wins.
    for (Engine::Text* text : popup.GameObject().GetComponentsInChildren<Engine::Text>(true))
        if (text->TermKey() == term)
            return text;
    return nullptr;
}

// Takes the watch control out of a continue popup's card and closes the gap it leaves: the card's
// bottom, where its controls sit, moves up by the distance between the two controls.
void LeaveOutWatch(UI::Widgets::Button& watch, const UI::Widgets::Button& other) {
    watch.GameObject().SetActive(false);
    // The casts are unchecked: the watch control needs a parent, and the parent and both controls
    // must be laid out by a RectTransform.
    auto& panel = static_cast<Engine::RectTransform&>(*watch.Transform().Parent());
    // With the watch control at y = 200 and the other at y = 60, the gap is 140 and the card loses
    // 140 of its height. This relies on the watch control sitting above the other one; the other
    // way round the gap is negative and the card would grow.
    const float gap = static_cast<const Engine::RectTransform&>(watch.Transform()).AnchoredPosition().y -
                      static_cast<const Engine::RectTransform&>(other.Transform()).AnchoredPosition().y;
    panel.SetSizeDelta(panel.SizeDelta() - Engine::Vector2{0, gap});
}

// Call it once for a set of popups: LeaveOutWatch measures the same gap each time, so a second
// call would shrink both cards again.
void LeaveOutVideos(const Popups& popups) {
    popups.victory.claimX2->GameObject().SetActive(false);
    LeaveOutWatch(*popups.timeIsOver.watch, *popups.timeIsOver.restart);
    LeaveOutWatch(*popups.bombExploded.watch, *popups.bombExploded.restart);
    // The label is found by its original term and then given the restart-only one. A popup without
    // such a label is left as it is.
    if (Engine::Text* text = LabelOfTerm(*popups.timeIsOver.popup, "time_is_over_text"))
        text->SetTermKey("time_is_over_restart_text");
    if (Engine::Text* text = LabelOfTerm(*popups.bombExploded.popup, "bomb_exploded_text"))
        text->SetTermKey("bomb_exploded_restart_text");
}

// The pause screen's controls that act on the play: restart, home, the language and the tile set.
void BindPause(SceneContext& context, const UI::Popup::PausePopupView& pause, GameHud& hud,
               Engine::Localization& terms, Generators::IconsSwitcher& switcher,
               Management::LevelManager& levelManager) {
    UI::Popup::PausePopup* popup = pause.popup;
    SceneKit::Connect(context, pause.restart->AfterAnimationClick, [&hud] {
        Management::LevelManager::SetIsRestarted(true);
        hud.Restart();
    });
    SceneKit::Connect(context, pause.home->AfterAnimationClick, [&hud] { hud.OpenMenu(); });
    pause.languageLabel->SetText(LanguageChoice::NameOf(terms.Language()));
    SceneKit::Connect(context, pause.language->AfterAnimationClick,
                      [&terms, label = pause.languageLabel] { label->SetText(LanguageChoice::Next(terms)); });
    // The new tiles show once the screen is closed; the next deals keep them, as the menu's choice would.
    SceneKit::Connect(context, pause.tileSet->AfterAnimationClick, [&switcher, &levelManager, popup] {
        switcher.SwitchIcons();
        if (const auto& collection = levelManager.Progression().IconsCollection())
            Generators::TileSetPreference::Store(collection->Name());
        popup->ClosePopup();
    });
}

Popups MakePopups(SceneContext& context, Engine::Transform& canvas, GameHud& hud, Management::Timer& timer,
                  Core::AudioMixerVolumeController& effects, Core::AudioMixerVolumeController& music,
                  const AdsSingletons& ads) {
    Popups popups{
        UI::Popup::VictoryPopupView::Create(canvas),
        UI::Popup::ContinuePopupViews::CreateTimeIsOver(canvas),
        UI::Popup::ContinuePopupViews::CreateBombExploded(canvas),
        UI::Popup::ContinuePopupViews::CreateGetExtra(canvas),
        UI::Tutorial::BombTutorialPopupView::Create(canvas),
        UI::Tutorial::GravityTutorialPopupView::Create(canvas),
        UI::RateUs::RateUsView::Create(canvas, std::string(Engine::DeviceFacts::APPLICATION_IDENTIFIER)),
        UI::Popup::PausePopupView::Create(canvas, effects, music)};
    // The rewarded-video events tell the three offers apart.
    popups.timeIsOver.popup->SetButtonId("get_time");
    popups.bombExploded.popup->SetButtonId("get_bomb");
    popups.getExtra.popup->SetButtonId("get_extra");
    SceneKit::Connect(context, popups.victory.popup->ClaimRewards,
                      [&hud](std::int32_t score) { hud.ClaimVictory(score); });
    SceneKit::Connect(context, popups.victory.popup->ClaimX2Rewards,
                      [&hud](std::int32_t score) { hud.ClaimAgain(score); });
    SceneKit::Connect(context, popups.victory.next->AfterAnimationClick, [&hud] { hud.NextLevel(); });
    SceneKit::Connect(context, popups.timeIsOver.restart->AfterAnimationClick, [&hud] { hud.Restart(); });
    SceneKit::Connect(context, popups.bombExploded.restart->AfterAnimationClick, [&hud] { hud.Restart(); });
    SceneKit::Connect(context, popups.timeIsOver.popup->GetExtra,
                      [&timer] { timer.StartTimer(EXTRA_SECONDS); });
    // A replay for stars credits no rewards: no video for doubling them.
    if (Management::LevelProgression::IsReplay())
        popups.victory.claimX2->GameObject().SetActive(false);
    if (ads.manager != nullptr)
        hud.SetGetExtra(popups.getExtra.popup, LabelOfTerm(*popups.getExtra.popup, GameHud::HINT_OFFER_TERM));
    else
        LeaveOutVideos(popups);
    return popups;
}

// The rate-us prompt's not-now control, which the bot answers with.
Engine::Button* NotNowControl(const UI::RateUs::RateUsView& view) {
    // The control is recognised by its object's name. If the view renames that object the result
    // is null, and BuildGame then registers no rate-us control for the bot.
    for (UI::Widgets::Button* button :
         view.popup->GameObject().GetComponentsInChildren<UI::Widgets::Button>(true))
        if (button->GameObject().Name() == "NotNow")
            return button;
    return nullptr;
}

// A card in the middle of the board with a text, raised by lift above the card's centre.
Engine::RectTransform& Notice(Engine::Transform& canvas, std::string name, std::string_view term,
                              Engine::Vector2 size, Engine::Vector2 textInset, float lift) {
    namespace Kit = UI::Widgets;
    Engine::RectTransform& card = Kit::ScreenKit::At(canvas, std::move(name), {0.5f, 0.5f}, {0, 0}, size);
    Kit::ScreenKit::Card(card, Kit::ScreenStyle::CARD_TOP, Kit::ScreenStyle::CARD_BOTTOM, 40);
    Engine::RectTransform& text =
        Kit::ScreenKit::Element(card, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, lift}, -textInset);
    Kit::ScreenKit::Label(text, term, 44, Kit::ScreenStyle::TEXT);
    return card;
}

// Level data with a gap prepares no play: the board stays empty, so say why; the menu control still works.
void ShowLevelUnavailable(Engine::Transform& canvas) {
    Notice(canvas, "Level Unavailable", "level_unavailable_text", {820, 300}, {80, 60}, 0);
}

// Tiles left that can never pair: the play cannot be won, so the board says so and offers the restart.
// Hidden until the game manager finds it; returns the restart control.
UI::Widgets::Button& MakeUnpairableNotice(SceneContext& context, Engine::Transform& canvas, GameHud& hud) {
    namespace Kit = UI::Widgets;
    // Found by name while hidden, as the popups are: the holder stays on, its card is switched.
    Engine::RectTransform& holder = Kit::ScreenKit::Stretch(canvas, "Board Unpairable");
    Engine::RectTransform& card = Notice(holder, "Card", "board_unpairable_text", {820, 460}, {80, 200}, 70);
    Kit::Button& restart =
        Kit::ScreenKit::PillButton(card, "Restart", "restart", Kit::ScreenStyle::PRIMARY, {0.5f, 0}, {0, 100},
                                   {600, Kit::ScreenStyle::BUTTON_HEIGHT}, "🔄");
    SceneKit::Connect(context, restart.AfterAnimationClick, [&hud] {
        Management::LevelManager::SetIsRestarted(true);
        hud.Restart();
    });
    card.GameObject().SetActive(false);
    return restart;
}

// The objects a path line runs through: the two tiles at its ends and, between them, a marker on the
// grid at each cell where the path turns (in the margin or on a freed cell).
std::vector<Engine::Transform*> PathCorners(Grid::GridTiles& grid,
                                            const std::vector<const Pathfinding::IPathNode*>& path) {
    std::vector<Engine::Transform*> corners;
    if (path.size() < 2)
        return corners;
    Grid::Tile* start = grid.GetCell(path.front()->Position());
    Grid::Tile* end = grid.GetCell(path.back()->Position());
    if (!start || !end)
        return corners;
    corners.push_back(&start->Transform());
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Engine::Vector2Int in = path[i]->Position() - path[i - 1]->Position();
        const Engine::Vector2Int out = path[i + 1]->Position() - path[i]->Position();
        if (in == out)
            continue;
        Engine::GameObject& marker = Engine::GameObject::Create("PathCorner");
        marker.Transform().SetParent(&grid.Transform());
        marker.Transform().SetPosition(grid.GridToWorldPosition(path[i]->Position()));
        corners.push_back(&marker.Transform());
    }
    corners.push_back(&end->Transform());
    return corners;
}

// Points the tutorial overlay's steps at the first level's guided tiles, once the grid is built.
void PointTutorial(SceneContext& context, const UI::Tutorial::TutorialOverlayView& view,
                   Management::LevelManager& levelManager, Grid::GridTiles& grid,
                   Pathfinding::GridTilesPathfinder& pathfinder) {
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
        // The twins' steps show the path that joins the pair, found when the step begins: the second
        // pair connects only once the first has gone.
        for (std::int32_t step : {1, 3}) {
            if (static_cast<std::size_t>(step) >= cells.size())
                break;
            Engine::ObjectRef<Grid::GridTiles> tiles(&grid);
            Engine::ObjectRef<Pathfinding::GridTilesPathfinder> paths(&pathfinder);
            const Engine::Vector2Int from = cells[step - 1];
            const Engine::Vector2Int to = cells[step];
            SceneKit::Connect(context, view.overlay->GetStep(step).Begin,
                              [view, tiles, paths, from, to, step] {
                                  if (tiles && paths)
                                      view.ShowPath(step, PathCorners(*tiles, paths->FindPath(from, to)));
                              });
        }
    }
}

}  // namespace

void BuildGame(Engine::Scene& scene, Engine::Application& application, const GameOptions& options) {
    Engine::GameObject& root = scene.CreateGameObject("SceneContext");
    auto& context = root.AddComponent<SceneContext>();
    Engine::Container& container = context.Container();
    const AdsSingletons ads = AdsSingletons::Find();
    ads.BindTo(container);
    // Replays: made before the level is prepared; a replay's player first, so the recorder takes the
    // replayed start. A restart or the next level goes on with the previous scene's.
    Engine::GameObject* replayObject = Replay::ReplayRecorder::TakeCarried();
    if (!replayObject) {
        replayObject = &Engine::GameObject::Create("Replay");
        Engine::Object::DontDestroyOnLoad(*replayObject);
        if (options.replay)
            replayObject->AddComponent<Replay::ReplayPlayer>(*options.replay);
        replayObject->AddComponent<Replay::ReplayRecorder>();
    }
    auto* replayPlayer = replayObject->GetComponent<Replay::ReplayPlayer>();
    auto& replayRecorder = *replayObject->GetComponent<Replay::ReplayRecorder>();
    if (replayPlayer)
        container.BindInstance(*replayPlayer);
    container.BindInstance(replayRecorder);

    Engine::CameraComponent& camera = SceneKit::MakeCamera(scene);
    auto builder = std::make_shared<Installers::GameSceneBuilder>(
        Installers::GameSceneBuilder::LoadIconSettings(),
        []() -> Grid::Tile& { return Grid::TileTemplate::Build(); }, MakeStar,
        Features::BombTemplate(BombTemplate::NAME, BombTemplate::Build));
    context.Keep(builder);
    const Installers::GameSceneParts game = builder->Build(container, camera, LevelSettings());
    const BoardDress dress = MakeBoardDress(scene, camera, game);
    container.BindInstance(*dress.look);
    container.BindInstance(*dress.effects);

    Engine::RectTransform& canvas = SceneKit::MakeCanvas(scene);
    const UI::Widgets::HudView view = UI::Widgets::HudView::Create(canvas);
    auto& hud = canvas.GameObject().AddComponent<GameHud>(view);
    game.starSpawner->SetTarget(static_cast<const Engine::RectTransform*>(&view.score->Transform()), &camera);
    // The banner asks the ad manager, which it would make when there is none: only with ads.
    if (ads.manager != nullptr) {
        auto& banner = canvas.GameObject().AddComponent<Ads::Banner>();
        UI::Widgets::BottomPanelOffset* bottomPanel = view.bottomPanel;
        SceneKit::Connect(context, banner.BannerIsShown(), [bottomPanel] { bottomPanel->SetOffsetAds(); });
        SceneKit::Connect(context, banner.BannerIsHidden(), [bottomPanel] { bottomPanel->SetOffsetNoAds(); });
    }
    // The board takes what the display and a shown banner leave, measured as they are laid out now.
    // Asked every frame: the banner is looked for by name only until it is found, and never without ads.
    game.fitter->SetFreeArea(
        [layout = view.layout, withAds = ads.manager != nullptr,
         shown = Engine::ObjectRef<const Engine::GameObject>()]() mutable -> std::optional<Engine::Rect> {
            if (!layout)
                return std::nullopt;
            layout->Apply();
            if (withAds && !shown)
                shown = Engine::GameObject::Find(Ads::SimulatorScreen::BANNER_NAME);
            std::optional<Engine::Rect> banner;
            if (shown && shown->ActiveInHierarchy())
                banner = UI::Widgets::HudLayout::PixelRect(
                    static_cast<const Engine::RectTransform&>(shown->Transform()));
            return layout->FreeArea(banner);
        });

    Engine::RectTransform& overlays = SceneKit::MakeCanvas(scene, 10);
    // A popup fits whole on any window, however tall or wide.
    overlays.GameObject().GetComponent<Engine::Canvas>()->SetScaleMode(Engine::CanvasScaleMode::Expand);
    const UI::Tutorial::TutorialOverlayView tutorial = UI::Tutorial::TutorialOverlayView::Create(
        overlays, &camera, [timer = game.timer] { return timer->CurrentTime() > 0; });
    // The overlays take the display's shape: from the landscape reference a popup's text stays readable
    // on a desktop window, and the tutorial keeps off the board and the controls there.
    if (UI::Widgets::HudLayout* layout = view.layout) {
        auto layOut = [layer = overlays.GameObject().GetComponent<Engine::Canvas>(),
                       tutorial](bool landscape) {
            layer->SetReferenceResolution(landscape ? UI::Widgets::HudLayout::LANDSCAPE_REFERENCE
                                                    : UI::Widgets::HudLayout::PORTRAIT_REFERENCE);
            tutorial.LayOut(landscape);
            layer->RefreshLayout();
        };
        SceneKit::Connect(context, layout->LaidOut, layOut);
        layOut(layout->Landscape());
    }
    // The pause screen's switches; the stored choices are applied when they are made.
    auto& effects = root.AddComponent<Core::AudioMixerVolumeController>(&application.Audio().Mixer());
    auto& music = root.AddComponent<Core::AudioMixerVolumeController>(
        &application.Audio().Mixer(), Core::AudioMixerVolumeController::Music());
    const Popups popups = MakePopups(context, overlays, hud, *game.timer, effects, music, ads);
    BindPause(context, popups.pause, hud, application.Terms(), *game.switcher, *game.levelManager);
    SceneKit::Connect(context, view.pause->AfterAnimationClick,
                      [popup = popups.pause.popup] { popup->ShowPopup(); });
    DiskSpaceNotice::Build(overlays, 0.2f);  // above the hint and shuffle controls
    auto links = std::make_shared<Engine::LinkOpener>();
    context.Keep(links);
    auto& rateUs = root.AddComponent<RateUsMoment>(*popups.rateUs.prompt);
    // A lost level stays lost over a quit: its record goes when the loss shows, and comes back only
    // with a continue.
    for (UI::Popup::RewardedVideoPopup* loss : std::initializer_list<UI::Popup::RewardedVideoPopup*>{
             popups.timeIsOver.popup, popups.bombExploded.popup}) {
        SceneKit::Connect(context, loss->Show, [saver = game.levelSaver] { saver->MarkLost(); });
        SceneKit::Connect(context, loss->GetExtra, [saver = game.levelSaver] { saver->ContinueLostPlay(); });
    }

    // Keyboard play and the "why not" of a failed merge. The grid leaves its keys alone while a result
    // popup or the bomb explanation is open. Tab moves a ring over the display's controls, or the open
    // popup's; the display's keys press their controls as a tap would, so a replay records them alike.
    hud.SetFocusPopups({&tutorial.overlay->GameObject(), &popups.victory.popup->GameObject(),
                        &popups.timeIsOver.popup->GameObject(), &popups.bombExploded.popup->GameObject(),
                        &popups.getExtra.popup->GameObject(), &popups.bombTutorial.popup->GameObject(),
                        &popups.gravityTutorial.popup->GameObject(), &popups.rateUs.popup->GameObject(),
                        &popups.pause.popup->GameObject()});
    auto& controlFocus = game.input->GameObject().AddComponent<Input::ControlFocus>(
        *view.focusRing, [&hud] { return hud.FocusOrder(); }, UI::Widgets::FocusRing::Fit);
    auto keyboardCommands = std::make_shared<Input::KeyboardCommands>();
    // While a popup is open no tap or key reaches the board or the display's controls.
    auto cover = [&context, &input = *game.input](auto& opened, auto& closed) {
        auto open = std::make_shared<bool>(false);
        context.Keep(open);
        SceneKit::Connect(context, opened, [&input, open] {
            if (!std::exchange(*open, true))
                input.Cover();
        });
        SceneKit::Connect(context, closed, [&input, open](auto&&...) {
            if (std::exchange(*open, false))
                input.Uncover();
        });
        return std::shared_ptr<const bool>(open);
    };
    // The popups and whether they pause the play (the victory stops the clock for good instead).
    std::vector<PlayInvariants::Popup> followed;
    for (auto [popup, pauses] :
         std::initializer_list<std::pair<UI::Popup::BasePopup*, bool>>{{popups.victory.popup, false},
                                                                       {popups.timeIsOver.popup, true},
                                                                       {popups.bombExploded.popup, true},
                                                                       {popups.getExtra.popup, true},
                                                                       {popups.bombTutorial.popup, true},
                                                                       {popups.gravityTutorial.popup, true},
                                                                       {popups.pause.popup, true}})
        followed.push_back({cover(popup->Show, popup->Hide), pauses});
    followed.push_back({cover(popups.rateUs.prompt->OpenEvent, popups.rateUs.prompt->ResultEvent), true});
    keyboardCommands->useHint = [hint = view.hint] { Input::ControlFocus::Press(*hint); };
    keyboardCommands->useShuffle = [shuffle = view.shuffle] { Input::ControlFocus::Press(*shuffle); };
    keyboardCommands->openMenu = [menu = view.menu, &input = *game.input] {
        if (!input.IsCovered())
            Input::ControlFocus::Press(*menu);
    };
    keyboardCommands->focusNextControl = [&controlFocus] { controlFocus.Next(); };
    keyboardCommands->focusPreviousControl = [&controlFocus] { controlFocus.Previous(); };
    keyboardCommands->hasControlFocus = [&controlFocus] { return controlFocus.HasFocus(); };
    keyboardCommands->pressFocusedControl = [&controlFocus] { controlFocus.PressFocused(); };
    keyboardCommands->clearControlFocus = [&controlFocus] { controlFocus.Clear(); };
    keyboardCommands->isGridCovered = [&input = *game.input] { return input.IsCovered(); };
    context.Keep(keyboardCommands);
    container.BindInstance(game.input->GameObject().AddComponent<Input::KeyboardPlay>(
        application.Dispatcher(), keyboardCommands.get()));
    // Replays: every control's press, by the control's place on the canvases.
    const auto controls = Replay::ReplayControls::Of({&canvas, &overlays});
    replayRecorder.Follow(scene, controls);
    if (replayPlayer)
        replayPlayer->Follow(scene, controls);
    Engine::AudioSystem& audio = application.Audio();
    container.BindInstance(game.input->GameObject().AddComponent<Input::FailMergeFeedback>(
        &audio, audio.Sounds().Get("merge_fail"), dress.refusedMark));
    if (Engine::Text* timerLabel = view.timer->Text())
        container.BindInstance(canvas.GameObject().AddComponent<CountdownWarning>(
            *timerLabel, &audio, audio.Sounds().Get("tick")));
    container.BindInstance(game.input->GameObject().AddComponent<GameSounds>(audio));
    // The victory opens with its fanfare, the other popups with their chime; all close with one.
    UI::Popup::PopupView::AddSounds(*popups.victory.popup, audio, audio.Sounds(), "victory");
    popups.victory.popup->SetProgressBarAudio(
        &popups.victory.popup->GameObject().AddComponent<UI::Widgets::SoundSource>(
            audio, audio.Sounds().Get("star")));
    for (UI::Popup::BasePopup* popup : std::initializer_list<UI::Popup::BasePopup*>{
             popups.timeIsOver.popup, popups.bombExploded.popup, popups.getExtra.popup,
             popups.bombTutorial.popup, popups.gravityTutorial.popup, popups.rateUs.popup,
             popups.pause.popup})
        UI::Popup::PopupView::AddSounds(*popup, audio, audio.Sounds(), "popup_show");

    container.BindInstance(hud);
    container.BindInstance(*view.hintAttention);
    container.BindInstance(*links);
    container.BindInstance(*popups.rateUs.prompt);
    container.BindInstance(rateUs);
    container.BindInstance(*popups.victory.popup);
    container.BindInstance(*popups.timeIsOver.popup);
    container.BindInstance(*popups.bombExploded.popup);
    container.BindInstance(*popups.getExtra.popup);
    container.BindInstance(*popups.pause.popup);
    container.BindInstance<UI::Tutorial::BombTutorialPopup, Features::IBombTutorialPopup>(
        *popups.bombTutorial.popup);
    container.BindInstance<UI::Tutorial::GravityTutorialPopup, Features::IGravityTutorialPopup>(
        *popups.gravityTutorial.popup);
    container.BindInstance<UI::Tutorial::TutorialPopup, Features::ITutorialOverlay>(*tutorial.overlay);
    UI::Widgets::Button& unpairableRestart = MakeUnpairableNotice(context, canvas, hud);
    SceneKit::Connect(context, game.gameManager->Unpairable, [&unpairableRestart] {
        unpairableRestart.Transform().Parent()->GameObject().SetActive(true);
    });
    if (options.autoplay) {
        auto& bot = game.input->GameObject().AddComponent<Autoplay>(application.Input(), &camera);
        if (SoakMoves* soak = SoakMoves::Current())
            bot.SetFramesBetweenMerges(soak->FramesBetweenMerges(Autoplay::FRAMES_BETWEEN_TAPS));
        bot.AddControl("Tutorial", *tutorial.skip);
        bot.AddControl("Bomb explanation", *popups.bombTutorial.gotIt);
        bot.AddControl("Victory", *popups.victory.next);
        bot.AddControl("Time is over", *popups.timeIsOver.restart);
        bot.AddControl("Bomb exploded", *popups.bombExploded.restart);
        bot.AddControl("Get extra", *popups.getExtra.decline);
        bot.AddControl("Unpairable board", unpairableRestart);
        bot.AddControl("Gravity tutorial", *popups.gravityTutorial.gotIt);
        bot.AddControl("Paused", *popups.pause.resume);
        if (Engine::Button* notNow = NotNowControl(popups.rateUs))
            bot.AddControl("Rate us", *notNow);
        container.BindInstance(bot);
    }
    container.Initialize();
    if (options.autoplay) {
        std::vector<const Engine::RectTransform*> controls;
        for (const UI::Widgets::Button* control : {view.menu, view.hint, view.shuffle})
            controls.push_back(static_cast<const Engine::RectTransform*>(&control->Transform()));
        controls.push_back(view.topBar);
        game.input->GameObject().AddComponent<PlayInvariants>(
            camera, *game.grid, *game.input, *game.gameManager, std::move(controls), std::move(followed),
            game.levelManager->LevelIndex());
    }
    if (!game.levelManager->IsPrepared())
        ShowLevelUnavailable(canvas);
    PointTutorial(context, tutorial, *game.levelManager, *game.grid, *game.pathfinder);
}

}  // namespace Korvel::App::Scenes
