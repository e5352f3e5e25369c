/*
 * Creates three bare objects under one stage and hands their transforms to a director on that
 * stage, which moves them once it starts.
 */
#include "app/DemoScene.h"

#include "app/DemoDirector.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/Scene.h"

namespace Korvel::App {

void DemoScene::Build(Engine::Scene& scene) {
    Engine::GameObject& stage = scene.CreateGameObject("Stage");
    Engine::Transform& slider = Engine::GameObject::Create("Slider", &stage.Transform()).Transform();
    // One end of the slider's path; the director moves it to x 3 and back.
    slider.SetLocalPosition({-3, 0, 0});
    Engine::Transform& pulse = Engine::GameObject::Create("Pulse", &stage.Transform()).Transform();
    pulse.SetLocalPosition({0, 2, 0});
    Engine::Transform& spinner = Engine::GameObject::Create("Spinner", &stage.Transform()).Transform();
    // The director keeps references to these transforms, so they have to live as long as it does.
    stage.AddComponent<DemoDirector>(slider, pulse, spinner);
}

}  // namespace Korvel::App
