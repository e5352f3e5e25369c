#pragma once

namespace Korvel::Engine {
class Application;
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
void BuildMenu(Engine::Scene& scene, Engine::Application& application);
void BuildGame(Engine::Scene& scene, Engine::Application& application, const GameOptions& options);
void BuildTransition(Engine::Scene& scene);
}  // namespace Scenes

}  // namespace Korvel::App
