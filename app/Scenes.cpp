#include "app/Scenes.h"

#include "app/Autoplay.h"
#include "app/GameOptions.h"
#include "app/LabelFitCheck.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/Scene.h"
#include "engine/sdl/Application.h"

#include <string>

namespace Korvel::App::Scenes {

namespace {

// A bot's run checks the labels of every scene it passes.
void CheckLabels(Engine::Scene& scene, const GameOptions& options) {
    if (options.autoplay)
        scene.CreateGameObject("Label Fit Check").AddComponent<LabelFitCheck>();
}

}  // namespace

void Register(Engine::Application& application, const GameOptions& options) {
    application.AddScene(START, [&application, &options](Engine::Scene& scene) {
        BuildStart(scene, application, options);
        CheckLabels(scene, options);
    });
    application.AddScene(MENU, [&application, &options](Engine::Scene& scene) {
        BuildMenu(scene, application);
        CheckLabels(scene, options);
        // The bot plays on from the menu (after a restart of the run), as a player taps Play or Continue.
        if (options.autoplay)
            scene.CreateGameObject("Autoplay")
                .AddComponent<Autoplay>(application.Input(), nullptr)
                .AddControl("Menu", std::string("Play"));
    });
    application.AddScene(GAME, [&application, &options](Engine::Scene& scene) {
        BuildGame(scene, application, options);
        CheckLabels(scene, options);
    });
    application.AddScene(TRANSITION, [](Engine::Scene& scene) { BuildTransition(scene); });
}

}  // namespace Korvel::App::Scenes
