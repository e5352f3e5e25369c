#pragma once

namespace Korvel::Engine {
class Application;
class ILinkLauncher;
class Scene;
}  // namespace Korvel::Engine

namespace Korvel::App {

struct GameOptions;

// The scene files: which objects carry which components.
namespace Scenes {
constexpr const char* START = "Start";
constexpr const char* MENU = "Menu";
constexpr const char* GAME = "Game";
constexpr const char* TRANSITION = "Transition";

// Registers Start, Menu, Game and Transition with the application, in that build order.
void Register(Engine::Application& application, const GameOptions& options);

void BuildStart(Engine::Scene& scene, Engine::Application& application, const GameOptions& options);
// The menu opens its links through `launcher`, or through the system's browser when it is null.
void BuildMenu(Engine::Scene& scene, Engine::Application& application,
               Engine::ILinkLauncher* launcher = nullptr);
void BuildGame(Engine::Scene& scene, Engine::Application& application, const GameOptions& options);
void BuildTransition(Engine::Scene& scene);
}  // namespace Scenes

}  // namespace Korvel::App
