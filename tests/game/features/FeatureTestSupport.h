#pragma once

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/resources/AssetReport.h"
#include "engine/resources/JsonReader.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/settings/StoredSettings.h"
#include "game/features/BaseFeature.h"
#include "game/features/FeatureTypes.h"
#include "support/StoredSettingsFolder.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Game::Features::Testing {

using Engine::StoredSettingsFolder;

// A component that runs the routines under test, as the level flow would.
class RoutineHost final : public Engine::Component {};

// Starts the routine on the host and steps frames until it has ended: the number of frames it took, or
// -1 when it was still running after maxFrames.
inline int RunToEnd(Engine::HeadlessDriver& driver, Engine::Component& host, Engine::Routine routine,
                    int maxFrames = 600) {
    const Engine::RoutineHandle handle = host.StartRoutine(std::move(routine));
    auto& routines = Engine::Runtime::Current().Routines();
    for (int frames = 0; frames <= maxFrames; ++frames) {
        if (!routines.IsRunning(handle))
            return frames;
        driver.Step();
    }
    return -1;
}

// The real frame loop stepped headless, with one object to host routines.
struct HeadlessLoop {
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    RoutineHost& host = Engine::GameObject::Create("Routines").AddComponent<RoutineHost>();

    int RunToEnd(Engine::Routine routine, int maxFrames = 600) {
        return Testing::RunToEnd(driver, host, std::move(routine), maxFrames);
    }
};

// A feature read from its JSON text, as a level's "features" list holds it.
struct ReadFeature {
    std::unique_ptr<BaseFeature> feature;
    std::vector<Engine::AssetProblem> problems;

    explicit ReadFeature(const std::string& text) {
        FeatureTypes::Register();
        const nlohmann::json json = nlohmann::json::parse(text);
        Engine::AssetReport report("level.json");
        {
            Engine::JsonReader reader(json, report, "features[0]");
            feature = BaseFeature::FromJson(reader);
        }
        problems = report.Problems();
    }

    template <class T>
    T& As() const {
        return dynamic_cast<T&>(*feature);
    }
};

}  // namespace Korvel::Game::Features::Testing
