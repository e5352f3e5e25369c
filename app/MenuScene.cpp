#include "app/Scenes.h"

#include "app/SceneContext.h"
#include "app/SceneKit.h"
#include "core/components/AudioMixerVolumeController.h"
#include "core/development/PrefsCleaner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/LinkOpener.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/Scene.h"
#include "engine/sdl/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "game/installers/SceneLoader.h"
#include "ui/popups/DataProtectionPopup.h"
#include "ui/widgets/Link.h"
#include "ui/widgets/ToggleMute.h"

namespace Korvel::App::Scenes {
namespace {

using namespace Korvel::Game;

// The menu's web pages: the same ones the data protection popup links to.
struct MenuLinks {
    std::string privacyPolicyUrl = UI::Popup::DataProtectionPopup::DEFAULT_PRIVACY_POLICY_URL;
    std::string termsOfUseUrl = UI::Popup::DataProtectionPopup::DEFAULT_TERMS_OF_USE_URL;
};

}  // namespace

void BuildMenu(Engine::Scene& scene, Engine::Application& application) {
    SceneKit::MakeCamera(scene);
    Engine::GameObject& root = scene.CreateGameObject("Menu");
    auto& context = root.AddComponent<SceneContext>();
    auto& loader = root.AddComponent<Game::SceneLoader>();
    Engine::RectTransform& canvas = SceneKit::MakeCanvas(scene);
    SceneKit::MakeText(canvas, "Title", {0, 0.68f}, {1, 0.82f}, 120, "Korvel Pairs");
    const std::int32_t level = Engine::StoredSettings::GetInt("Level_Number", 0);
    const bool saved = !Engine::StoredSettings::GetString("Saved_Level", "").empty();
    SceneKit::MakeText(canvas, "Level", {0, 0.55f}, {1, 0.63f}, 64, Engine::Format("Level {0}", level + 1));
    SceneKit::MakeButton(context, canvas, "Play", {0.25f, 0.38f}, {0.75f, 0.47f}, saved ? "Continue" : "Play",
                         [&loader] { loader.LoadSceneTransitionByName(GAME); });

    // The sound switch drives the effects volume of the audio system's mixer.
    auto& volume = root.AddComponent<Core::AudioMixerVolumeController>(&application.Audio().Mixer());
    Engine::GameObject& sound = SceneKit::MakeRect(canvas, "Sound", {0.25f, 0.27f}, {0.75f, 0.34f});
    sound.AddComponent<Engine::UiImage>().SetColor(SceneKit::BUTTON);
    auto& toggle = sound.AddComponent<Engine::Toggle>();
    Engine::Text* soundLabel =
        &SceneKit::MakeText(sound.Transform(), "Sound Label", {0, 0}, {1, 1}, 44, "", SceneKit::DARK_TEXT);
    const auto showSound = [soundLabel](bool on) { soundLabel->SetText(on ? "Sound: On" : "Sound: Off"); };
    showSound(!volume.IsMute());
    sound.AddComponent<UI::Widgets::ToggleMute>(&volume, toggle);
    SceneKit::Connect(context, toggle.ValueChanged, showSound);

    auto links = std::make_shared<Engine::LinkOpener>();
    context.Keep(links);
    const MenuLinks addresses;
    auto& privacy = root.AddComponent<UI::Widgets::Link>(addresses.privacyPolicyUrl);
    auto& terms = root.AddComponent<UI::Widgets::Link>(addresses.termsOfUseUrl);
    privacy.Constructor(*links);
    terms.Constructor(*links);
    SceneKit::MakeButton(context, canvas, "Privacy", {0.06f, 0.05f}, {0.48f, 0.1f}, "Privacy policy",
                         [&privacy] { privacy.Open(); });
    SceneKit::MakeButton(context, canvas, "Terms", {0.52f, 0.05f}, {0.94f, 0.1f}, "Terms of use",
                         [&terms] { terms.Open(); });

#ifndef NDEBUG
    // Development builds only: a fresh start without deleting the data folder by hand.
    auto& cleaner = root.AddComponent<Core::PrefsCleaner>();
    SceneKit::MakeButton(context, canvas, "Clear Settings", {0.25f, 0.16f}, {0.75f, 0.22f}, "Clear settings",
                         [&cleaner, &loader] {
                             cleaner.Clear();
                             loader.LoadSceneTransitionByName(MENU);
                         });
#endif
}

}  // namespace Korvel::App::Scenes
