#pragma once

#include "analytics/AnalyticsTestSupport.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/resources/JsonReader.h"
#include "engine/settings/StoredSettings.h"
#include "notifications/scheduling/Notification.h"
#include "notifications/scheduling/NotificationCenter.h"
#include "notifications/service/DesktopNotificationService.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/StoredSettingsFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <time.h>

namespace Korvel::Notifications::TestSupport {

using Engine::DateTime;
using Engine::DateTimeKind;

// The frame loop stepped headless, with the player switching away from the game and back as the platform
// reports it: the focus goes before the pause and comes back after it. Each runs the frame that hears it.
struct SteppedGame {
    void Leave() {
        runtime.SetFocus(false);
        runtime.SetPaused(true);
        driver.Step();
    }
    void Return() {
        runtime.SetPaused(false);
        runtime.SetFocus(true);
        driver.Step();
    }

    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
};

// A local date-time in the test's zone.
inline DateTime Local(int year, int month, int day, int hour, int minute, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Local);
}

// A reminder asset from its JSON text, as the game's loader reads it; any problem fails the test.
inline std::shared_ptr<const Notification> MakeNotification(const std::string& text) {
    nlohmann::json json = nlohmann::json::parse(text);
    Engine::AssetReport report("reminder.json");
    std::optional<Notification> notification;
    {
        Engine::JsonReader reader(json, report);
        notification.emplace(Notification::FromJson(reader));
    }
    for (const Engine::AssetProblem& problem : report.Problems()) {
        ADD_FAILURE() << problem.ToString();
    }
    return std::make_shared<const Notification>(std::move(*notification));
}

// A fixed time zone three hours east of UTC, a fake clock at a local moment, stored settings in a real
// file, and the desktop service behind the notification centre with the game's channel settings.
class NotificationFixture : public ::testing::Test {
protected:
    NotificationFixture() {
        tzset();
        _clock.Set(Local(2024, 5, 1, 8, 30, 0));
        Engine::Clock::SetCurrent(&_clock);
        NotificationCenter::SetService(&_service);
        NotificationCenter::Initialization();
    }
    ~NotificationFixture() override {
        _zone.reset();
        tzset();
    }

    std::optional<Analytics::TestSupport::ScopedEnvironment> _zone{std::in_place, "TZ", "KVT-3"};
    Engine::FakeClock _clock;
    Engine::StoredSettingsFolder _settings{"korvel-notifications"};
    Engine::LogCapture _log;
    DesktopNotificationService _service;
};

}  // namespace Korvel::Notifications::TestSupport
