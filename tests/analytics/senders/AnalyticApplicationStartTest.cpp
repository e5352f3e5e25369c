/*
 * These tests play out whole runs of the game against AnalyticApplicationStart and compare the
 * order in which its install, start and end events fire. Launch rebuilds the runtime, adds the
 * component and subscribes listeners that append one word each to _moments, which the tests then
 * compare as a list. Frames advance only through _driver->Step, so a test decides how many frames
 * pass before and after the SDK becomes ready. The install flag lives in the stored settings and
 * therefore outlasts a relaunch.
 */
#include "analytics/senders/AnalyticApplicationStart.h"

#include "analytics/SceneFixture.h"
#include "engine/objects/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Analytics {
namespace {

using Moments = std::vector<std::string>;

class AnalyticApplicationStartTest : public TestSupport::SceneFixture {
protected:
    // A fresh run of the game: a new frame loop with the component on its own object.
    AnalyticApplicationStart& Launch() {
        // The driver is constructed from the runtime, so it is torn down first and rebuilt last.
        _driver.reset();
        _runtime.reset();
        _runtime.emplace();
        _driver.emplace(*_runtime);
        auto& start = Engine::GameObject::Create("Analytics").AddComponent<AnalyticApplicationStart>();
        // Connections from an earlier launch belong to a component of the old runtime. The new
        // ones are made before the caller's first Step, so events raised in the opening frames are
        // recorded.
        _connections.clear();
        _connections.push_back(start.InstallApp().AddListener([this] { _moments.push_back("install"); }));
        _connections.push_back(start.SessionStart().AddListener([this] { _moments.push_back("start"); }));
        _connections.push_back(start.SessionEnd().AddListener([this] { _moments.push_back("end"); }));
        return start;
    }

    Moments _moments;
    std::vector<Engine::Connection> _connections;
};

TEST_F(AnalyticApplicationStartTest, TheFirstLaunchInstallsThenStartsAndLaterLaunchesOnlyStart) {
    Launch();
    _driver->Step(3);
    EXPECT_TRUE(_moments.empty()) << "nothing before the analytics SDK is ready";

    MakeSdkReady();
    _driver->Step(2);
    EXPECT_EQ((Moments{"install", "start"}), _moments);
    EXPECT_TRUE(AnalyticApplicationStart::IsFirstLaunch());

    // No Step follows the quit: the end event has to arrive during Quit itself.
    _runtime->Quit();
    EXPECT_EQ((Moments{"install", "start", "end"}), _moments);
    _moments.clear();

    // The next launch, with the install flag read back from the file.
    _settings.Restart();
    Launch();
    _driver->Step(2);
    EXPECT_EQ((Moments{"start"}), _moments);
}

TEST_F(AnalyticApplicationStartTest, QuittingBeforeTheSdkIsReadyEndsTheSessionOnceWithoutAStart) {
    Launch();
    _driver->Step(2);

    // Quitting and destruction can each end a session, so running both in this order shows that
    // the second does not repeat the event.
    _runtime->Quit();
    _driver.reset();
    _runtime.reset();  // the shutdown destroys the component after the quit

    EXPECT_EQ((Moments{"end"}), _moments);
    EXPECT_FALSE(AnalyticApplicationStart::IsFirstLaunch());
}

TEST_F(AnalyticApplicationStartTest, DestroyingTheComponentEndsTheSession) {
    MakeSdkReady();
    AnalyticApplicationStart& start = Launch();
    // One frame is enough for install and start here, because the SDK was ready before the launch.
    _driver->Step();

    Engine::Object::Destroy(start.GameObject());
    _driver->Step();

    EXPECT_EQ((Moments{"install", "start", "end"}), _moments);
}

TEST_F(AnalyticApplicationStartTest, OnePerRunASecondCopyIsDiscardedWithoutEvents) {
    MakeSdkReady();
    AnalyticApplicationStart& first = Launch();
    auto& second = Engine::GameObject::Create("AnotherScene").AddComponent<AnalyticApplicationStart>();
    std::vector<Engine::Connection> secondListeners;
    // These listeners sit on the second component itself, so any event it raised would appear in
    // _moments under its own words.
    secondListeners.push_back(
        second.SessionStart().AddListener([this] { _moments.push_back("second start"); }));
    secondListeners.push_back(second.SessionEnd().AddListener([this] { _moments.push_back("second end"); }));
    _driver->Step(2);

    EXPECT_EQ(&first, AnalyticApplicationStart::Instance());
    EXPECT_EQ((Moments{"install", "start"}), _moments)
        << "the discarded copy neither starts nor ends a session";
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "An instance of this singleton already exists."));
}

TEST_F(AnalyticApplicationStartTest, TheInstallFlagIsTrueOnlyForAStoredOne) {
    // Only a stored 1 counts as true: 2 reads as false, and the setter writes 1 or 0.
    Engine::StoredSettings::SetInt("kv_install", 2);
    EXPECT_FALSE(AnalyticApplicationStart::IsFirstLaunch());
    AnalyticApplicationStart::SetIsFirstLaunch(true);
    EXPECT_EQ(1, Engine::StoredSettings::GetInt("kv_install"));
    AnalyticApplicationStart::SetIsFirstLaunch(false);
    EXPECT_EQ(0, Engine::StoredSettings::GetInt("kv_install"));
}

}  // namespace
}  // namespace Korvel::Analytics
