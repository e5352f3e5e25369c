/*
 * Registers and loads the demo scene, steps it for the requested number of frames, logs the game
 * time reached and returns exit code 0.
 */
#include "app/HeadlessRun.h"

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Format.h"

namespace Korvel::App {

int RunHeadless(const CommandLine& options) {
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver(runtime);
    // The scene is loaded by its name, so it has to be registered first.
    Engine::SceneManager::AddScene(DemoScene::NAME, DemoScene::Build);
    Engine::SceneManager::LoadScene(DemoScene::NAME);
    int frames = driver.Step(options.frames);
    Engine::Log::Info(Engine::Format("<b>[Demo]</b> Stepped {0} frames: {1:F2} s of game time", frames,
                                     Engine::Time::GameTime()));
    return 0;
}

}  // namespace Korvel::App
