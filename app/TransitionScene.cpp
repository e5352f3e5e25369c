#include "app/Scenes.h"

#include "app/SceneKit.h"
#include "core/scenes/TransitionManager.h"
#include "engine/scenes/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Korvel::App::Scenes {
void BuildTransition(Engine::Scene& scene) {
    SceneKit::MakeCamera(scene);
    Engine::RectTransform& canvas = SceneKit::MakeCanvas(scene);
    SceneKit::MakeText(canvas, "Loading", {0, 0.45f}, {1, 0.55f}, 64, "Loading…");
    scene.CreateGameObject("Transition").AddComponent<Core::Managers::TransitionManager>();
}

}  // namespace Korvel::App::Scenes
