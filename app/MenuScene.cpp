#include "app/AdsSingletons.h"
#include "app/DiskSpaceNotice.h"
#include "app/SceneContext.h"
#include "app/SceneKit.h"
#include "app/Scenes.h"
#include "app/TileSetControl.h"
#include "core/components/AudioMixerVolumeController.h"
#include "core/components/SafeAreaFitter.h"
#include "core/development/PrefsCleaner.h"
#include "core/lifetime/OnlyForDebugBuild.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/LinkOpener.h"
#include "engine/locale/Localization.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/Scene.h"
#include "engine/sdl/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "game/input/ControlFocus.h"
#include "game/input/ControlKeys.h"
#include "game/installers/SceneLoader.h"
#include "game/management/LevelProgression.h"
#include "game/settings/LevelList.h"
#include "ui/popups/DataProtectionPopup.h"
#include "ui/popups/LevelMap.h"
#include "ui/popups/LevelMapView.h"
#include "ui/popups/PopupView.h"
#include "ui/popups/StatisticsView.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/EmojiPill.h"
#include "ui/widgets/FocusRing.h"
#include "ui/widgets/GameLogo.h"
#include "ui/widgets/LevelChecker.h"
#include "ui/widgets/Link.h"
#include "ui/widgets/Menu.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/ScreenStyle.h"
#include "ui/widgets/SoundSwitch.h"

#include <vector>

namespace Korvel::App::Scenes {
namespace {

using Engine::Vector2;
using UI::Widgets::EmojiPill;
using UI::Widgets::ScreenKit;
using UI::Widgets::ScreenStyle;

// The menu's web pages: the same ones the data protection popup links to.
struct MenuLinks {
    std::string privacyPolicyUrl = UI::Popup::DataProtectionPopup::DEFAULT_PRIVACY_POLICY_URL;
    std::string termsOfUseUrl = UI::Popup::DataProtectionPopup::DEFAULT_TERMS_OF_USE_URL;
};

// The column's layout in units of the height-matched canvas, from its centre: it fits a phone's width
// and stays centred on a tablet or a wide desktop window.
constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr Vector2 LOGO_POSITION{0, 430};
constexpr Vector2 LEVEL_POSITION{0, 10};
constexpr Vector2 LEVEL_SIZE{480, 116};
constexpr Vector2 PLAY_POSITION{0, -210};
constexpr Vector2 PLAY_SIZE{660, 180};
constexpr int PLAY_TEXT_SIZE = 64;
// Two pills side by side in a row: the level map and the statistics, then the sound and the music.
constexpr float ROW_X = 175;
constexpr float MAP_ROW_Y = -400;
constexpr float SOUND_ROW_Y = -550;
constexpr Vector2 ROW_SIZE{330, 116};
constexpr float TILE_SET_Y = -700;
// Development builds: above the logo, apart from the player's controls.
constexpr Vector2 CLEANER_POSITION{0, 820};
constexpr Vector2 CLEANER_SIZE{480, 100};
constexpr float LINKS_FROM_BOTTOM = 110;
constexpr Vector2 LINK_SIZE{400, 80};
constexpr Engine::Color LINK_TEXT{1, 1, 1, 0.78f};
// The panel fades in as the menu opens; short, so a returning player is not kept waiting.
constexpr UI::Widgets::Menu::Fade PANEL_SHOW{0, 0.35f, Engine::Ease::OutQuad};

constexpr ScreenStyle::ButtonColours CHIP{ScreenStyle::CARD_TOP, ScreenStyle::CARD_BOTTOM, ScreenStyle::TEXT};

// A small text control at the bottom; its transparent image catches the taps.
UI::Widgets::Button& TextLink(Engine::RectTransform& canvas, std::string name, std::string_view term,
                              float x) {
    Engine::RectTransform& element =
        ScreenKit::At(canvas, name, {0.5f, 0}, {x, LINKS_FROM_BOTTOM}, LINK_SIZE);
    element.GameObject().AddComponent<Engine::UiImage>().SetColor(Engine::Color::Clear());
    ScreenKit::Label(element, term, ScreenStyle::SMALL_SIZE, LINK_TEXT);
    return element.GameObject().AddComponent<UI::Widgets::Button>();
}

// A pill control in one of the two-pill rows.
UI::Widgets::Button& RowPill(Engine::RectTransform& canvas, std::string name, std::string_view term, float x,
                             float y, std::string_view emoji) {
    EmojiPill::Parts pill =
        EmojiPill::Build(canvas, std::move(name), term, CHIP, CENTRE, {x, y}, ROW_SIZE, emoji);
    return pill.element.GameObject().AddComponent<UI::Widgets::Button>();
}

// The designed levels, which the level map shows.
std::int32_t DesignedLevels() {
    const auto levels =
        Engine::Resources::Load<Game::Settings::LevelList>(Game::Settings::LevelList::ASSET_NAME);
    return levels ? static_cast<std::int32_t>(levels->Levels().size()) : 0;
}

}  // namespace

void BuildMenu(Engine::Scene& scene, Engine::Application& application, Engine::ILinkLauncher* launcher) {
    // A replay for stars ends on the menu; from here the stored level is played unless the map says.
    Game::Management::LevelProgression::SetReplayIndex(std::nullopt);
    SceneKit::MakeCamera(scene);
    Engine::GameObject& root = scene.CreateGameObject("Menu");
    auto& context = root.AddComponent<SceneContext>();
    auto& loader = root.AddComponent<Game::SceneLoader>();
    const AdsSingletons ads = AdsSingletons::Find();
    loader.Constructor(ads.timer, ads.manager);
    Engine::RectTransform& screen = SceneKit::MakeCanvas(scene);
    SceneKit::MakeScenery(screen, CENTRE, LOGO_POSITION);
    // The menu's column lies on a panel clear of the notch and the home bar, which fades in.
    Engine::RectTransform& canvas = ScreenKit::Stretch(screen, "MenuPanel");
    canvas.GameObject().AddComponent<Core::SafeAreaFitter>();
    auto& fadeGroup = canvas.GameObject().AddComponent<Engine::CanvasGroup>();
    canvas.GameObject().AddComponent<UI::Widgets::Menu>(&fadeGroup, PANEL_SHOW).Show();
    UI::Widgets::GameLogo::Build(canvas, CENTRE, LOGO_POSITION);

    // The level chip shows the stored level number (zero-based in the store).
    const std::int32_t level = Engine::StoredSettings::GetInt("Level_Number", 0);
    EmojiPill::Parts levelChip =
        EmojiPill::Build(canvas, "Level", {}, CHIP, CENTRE, LEVEL_POSITION, LEVEL_SIZE, "⭐");
    levelChip.label.SetText(Engine::Format(application.Terms().Get("level_number"), level + 1));

    // "Play" starts a new level, "Continue" resumes the saved one: the checker decides at Start.
    EmojiPill::Parts play = EmojiPill::Build(canvas, "Play", "play", ScreenStyle::PRIMARY, CENTRE,
                                             PLAY_POSITION, PLAY_SIZE, "▶️");
    play.label.SetFontSize(PLAY_TEXT_SIZE);
    play.label.SetAutoSize(true, ScreenStyle::BUTTON_TEXT_SIZE / 2, PLAY_TEXT_SIZE);
    auto& playButton = play.element.GameObject().AddComponent<UI::Widgets::Button>();
    SceneKit::Connect(context, playButton.AfterAnimationClick,
                      [&loader] { loader.LoadSceneTransitionByName(GAME); });
    auto& checker = root.AddComponent<UI::Widgets::LevelChecker>();
    Engine::Text* playLabel = &play.label;
    SceneKit::Connect(context, checker.NewLevelEvent, [playLabel] { playLabel->SetTermKey("play"); });
    SceneKit::Connect(context, checker.ContinueLevelEvent,
                      [playLabel] { playLabel->SetTermKey("continue"); });

    // The level map (a won level replayed for stars, the stored level played on) and the statistics
    // open over the menu.
    Engine::RectTransform& overlays = SceneKit::MakeCanvas(scene, 10);
    const UI::Popup::LevelMapView map = UI::Popup::LevelMapView::Create(overlays, DesignedLevels());
    const UI::Popup::StatisticsView statistics = UI::Popup::StatisticsView::Create(overlays);
    UI::Widgets::Button& mapButton = RowPill(canvas, "Levels", "level_map", -ROW_X, MAP_ROW_Y, "🗺️");
    UI::Widgets::Button& statisticsButton = RowPill(canvas, "Stats", "statistics", ROW_X, MAP_ROW_Y, "📊");
    SceneKit::Connect(context, mapButton.AfterAnimationClick, [popup = map.map] { popup->ShowPopup(); });
    SceneKit::Connect(context, statisticsButton.AfterAnimationClick,
                      [popup = statistics.popup] { popup->ShowPopup(); });
    SceneKit::Connect(context, map.map->ReplayLevel, [&loader](std::int32_t index) {
        Game::Management::LevelProgression::SetReplayIndex(index);
        loader.LoadSceneTransitionByName(GAME);
    });
    SceneKit::Connect(context, map.map->PlayLevel, [&loader] { loader.LoadSceneTransitionByName(GAME); });
    for (UI::Popup::BasePopup* popup : {static_cast<UI::Popup::BasePopup*>(map.map), statistics.popup}) {
        UI::Popup::PopupView::AddSounds(*popup, application.Audio(), application.Audio().Sounds());
        SceneKit::HoldSceneryUnder(screen, *popup);
    }

    // The switches drive the effects and the music volumes of the audio system's mixer; on means sound.
    auto& volume = root.AddComponent<Core::AudioMixerVolumeController>(&application.Audio().Mixer());
    auto& musicVolume = root.AddComponent<Core::AudioMixerVolumeController>(
        &application.Audio().Mixer(), Core::AudioMixerVolumeController::Music());
    Engine::Toggle& toggle =
        UI::Widgets::SoundSwitch::Build(canvas, "Sound", UI::Widgets::SoundSwitch::EFFECTS, volume, CHIP,
                                        CENTRE, {-ROW_X, SOUND_ROW_Y}, ROW_SIZE);
    Engine::Toggle& musicToggle =
        UI::Widgets::SoundSwitch::Build(canvas, "Music", UI::Widgets::SoundSwitch::MUSIC, musicVolume, CHIP,
                                        CENTRE, {ROW_X, SOUND_ROW_Y}, ROW_SIZE);

    UI::Widgets::Button* tileSet = TileSetControl::Build(context, canvas, TILE_SET_Y);

    auto links =
        launcher ? std::make_shared<Engine::LinkOpener>(*launcher) : std::make_shared<Engine::LinkOpener>();
    context.Keep(links);
    const MenuLinks addresses;
    auto& privacy = root.AddComponent<UI::Widgets::Link>(addresses.privacyPolicyUrl);
    auto& terms = root.AddComponent<UI::Widgets::Link>(addresses.termsOfUseUrl);
    privacy.Constructor(*links);
    terms.Constructor(*links);
    // The first link in reading order sits at the reading start.
    const float privacyX = (application.Terms().IsRightToLeft() ? 1 : -1) * (LINK_SIZE.x / 2 + 10);
    UI::Widgets::Button& privacyLink = TextLink(canvas, "Privacy", "privacy_policy", privacyX);
    UI::Widgets::Button& termsLink = TextLink(canvas, "Terms", "terms_of_use", -privacyX);
    SceneKit::Connect(context, privacyLink.AfterAnimationClick, [&privacy] { privacy.Open(); });
    SceneKit::Connect(context, termsLink.AfterAnimationClick, [&terms] { terms.Open(); });

    // Development builds only: a fresh start without deleting the data folder by hand.
    EmojiPill::Parts clear =
        EmojiPill::Build(canvas, "Clear Settings", "clear_settings", ScreenStyle::SECONDARY, CENTRE,
                         CLEANER_POSITION, CLEANER_SIZE, "🧹");
    Engine::GameObject& cleanerObject = clear.element.GameObject();
    auto& cleaner = cleanerObject.AddComponent<Core::PrefsCleaner>();
    auto& clearButton = cleanerObject.AddComponent<UI::Widgets::Button>();
    SceneKit::Connect(context, clearButton.AfterAnimationClick, [&cleaner, &loader] {
        cleaner.Clear();
        loader.LoadSceneTransitionByName(MENU);
    });
    cleanerObject.AddComponent<Core::OnlyForDebugBuild>();

    // Without a pointer: Tab through the controls in reading order, Enter or Space presses. The
    // cleaner's object is gone in release builds, so the order holds weak references.
    std::vector<Engine::ObjectRef<Engine::Button>> order = {playButton,  mapButton,   statisticsButton,
                                                            toggle,      musicToggle, tileSet,
                                                            privacyLink, termsLink,   clearButton};
    const std::vector<const Engine::GameObject*> popups = {&map.map->GameObject(),
                                                           &statistics.popup->GameObject()};
    auto& focus = root.AddComponent<Game::Input::ControlFocus>(
        UI::Widgets::FocusRing::Make(canvas),
        [order, popups] {
            // An open popup's controls first: the menu's lie behind it.
            for (const Engine::GameObject* popup : popups)
                if (std::vector<Engine::Button*> controls = Game::Input::ControlFocus::ControlsOf(*popup);
                    !controls.empty())
                    return controls;
            std::vector<Engine::Button*> controls;
            for (const auto& control : order)
                if (Engine::Button* button = control.Get();
                    button && button->GameObject().ActiveInHierarchy())
                    controls.push_back(button);
            return controls;
        },
        UI::Widgets::FocusRing::Fit);
    root.AddComponent<Game::Input::ControlKeys>(application.Dispatcher(), focus);
    DiskSpaceNotice::Build(canvas, 0.9f);  // above the logo
}

}  // namespace Korvel::App::Scenes
