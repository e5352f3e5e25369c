#include "app/Scenes.h"

#include "app/AdsStartup.h"
#include "app/GameOptions.h"
#include "app/SceneContext.h"
#include "app/SceneKit.h"
#include "app/StartRouter.h"
#include "core/components/AudioMixerVolumeController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/Scene.h"
#include "engine/sdl/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/installers/SceneLoader.h"
#include "game/installers/TutorialSceneChecker.h"

namespace Korvel::App::Scenes {
void BuildStart(Engine::Scene& scene, Engine::Application& application, const GameOptions&) {
    SceneKit::MakeCamera(scene);
    // The stored sound choice reaches the mixer before any scene plays a sound.
    scene.CreateGameObject("Sound").AddComponent<Core::AudioMixerVolumeController>(
        &application.Audio().Mixer());
    Engine::RectTransform& canvas = SceneKit::MakeCanvas(scene);
    SceneKit::MakeSplash(canvas);
    Engine::GameObject& router = scene.CreateGameObject("Start");
    // The ad manager exists before the tutorial check wakes, so that the check listens to it.
    if (AdsStartup* ads = AdsStartup::Current())
        ads->BuildStart(router.AddComponent<SceneContext>(), canvas);
    router.AddComponent<Game::SceneLoader>();
    router.AddComponent<Game::TutorialSceneChecker>();
    router.AddComponent<StartRouter>();
}

}  // namespace Korvel::App::Scenes
