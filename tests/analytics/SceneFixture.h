#pragma once

#include "analytics/AnalyticsTestSupport.h"
#include "analytics/sdk/AnalyticsSdk.h"
#include "analytics/services/FirebaseServices.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/StoredSettings.h"
#include "support/LogCapture.h"
#include "support/StoredSettingsFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Korvel::Analytics::TestSupport {

// A frame loop stepped headless, stored settings in a real file and the analytics SDK writing into the
// same fresh data folder; the SDK starts not ready.
class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() { Sdk::AnalyticsSdk::Open(_settings.Path()); }
    // Joins the SDK's worker thread before the folder goes.
    ~SceneFixture() override { Sdk::AnalyticsSdk::Close(); }

    // Starts the SDK as the game does and waits, as the worker thread needs no frame, until it is ready.
    void MakeSdkReady() {
        ScopedEnvironment available(Sdk::AnalyticsSdk::DEPENDENCIES_VARIABLE, nullptr);
        FirebaseServices::InitializeFirebaseApp();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!FirebaseServices::IsInitialized() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(FirebaseServices::IsInitialized());
    }

    Engine::StoredSettingsFolder _settings{"korvel-scene"};
    Engine::LogCapture _log;
    std::optional<Engine::Runtime> _runtime{std::in_place};
    std::optional<Engine::HeadlessDriver> _driver{std::in_place, *_runtime};
};

}  // namespace Korvel::Analytics::TestSupport
