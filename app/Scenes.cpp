/*
 * Ties each scene name to the function that builds it. The lambdas hold the application and the
 * options by reference, so both must outlive any scene load, not just this call.
 */
#include "app/Scenes.h"

#include "engine/scenes/Scene.h"
#include "engine/sdl/Application.h"

namespace Korvel::App::Scenes {

void Register(Engine::Application& application, const GameOptions& options) {
    application.AddScene(
        START, [&application, &options](Engine::Scene& scene) { BuildStart(scene, application, options); });
    application.AddScene(MENU, [&application](Engine::Scene& scene) { BuildMenu(scene, application); });
    application.AddScene(
        GAME, [&application, &options](Engine::Scene& scene) { BuildGame(scene, application, options); });
    application.AddScene(TRANSITION, [](Engine::Scene& scene) { BuildTransition(scene); });
}

}  // namespace Korvel::App::Scenes
