#include "core/development/DebugExtension.h"
#include "core/development/FpsViewer.h"
#include "core/development/ITextTarget.h"
#include "core/development/InGameConsoleCommands.h"
#include "core/development/PrefsCleaner.h"
#include "core/development/UILog.h"
#include "engine/console/ConsoleCommands.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/StoredSettings.h"
#include "engine/signals/Connection.h"
#include "support/LogCapture.h"
#include "support/StoredSettingsFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Korvel::Core {
namespace {

using Engine::GameObject;
using Engine::StoredSettings;

TEST(FpsViewer, ReadOutRoundsTheRateUpAndShowsTheFrameTimeWithTwoDecimals) {
    FpsViewer viewer;
    const struct {
        float seconds;
        const char* expected;
    } cases[] = {
        {0.016f, "FPS: 63; Frame Time: 16.00"},
        {1.0f / 60.0f, "FPS: 60; Frame Time: 16.67"},
        {0.1f, "FPS: 10; Frame Time: 100.00"},
        {0.3f, "FPS: 4; Frame Time: 300.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, viewer.ReadOut(c.seconds)) << c.seconds;
    // A format may leave out the frame time; the rate stays at {0}.
    viewer.SetFormatString("{0} fps");
    EXPECT_EQ("63 fps", viewer.ReadOut(0.016f));
}

TEST(FpsViewer, RaisesTheReadOutEveryFrame) {
    Engine::Runtime runtime;
    // A fixed frame time of 0.016 s makes the three read-outs identical.
    Engine::HeadlessDriver driver(runtime, 0.016);
    auto& viewer = GameObject::Create("FPS").AddComponent<FpsViewer>();
    std::vector<std::string> shown;
    Engine::Connection connection =
        viewer.update.AddListener([&shown](const std::string& text) { shown.push_back(text); });
    driver.Step(3);
    // The component starts in its first frame and updates from then on.
    EXPECT_EQ((std::vector<std::string>(3, "FPS: 63; Frame Time: 16.00")), shown);
}

// The first frame is shown at once, so the display is not blank for a whole interval; after that
// the frames are gathered until their sum reaches the interval.
TEST(FpsViewer, WithAnIntervalRaisesTheFirstFrameThenTheMeanOfEachInterval) {
    Engine::Runtime runtime;
    auto& viewer = GameObject::Create("FPS").AddComponent<FpsViewer>();
    viewer.SetInterval(0.1f);
    std::vector<std::string> shown;
    Engine::Connection connection =
        viewer.update.AddListener([&shown](const std::string& text) { shown.push_back(text); });
    runtime.Step(0.02);
    EXPECT_EQ((std::vector<std::string>{"FPS: 50; Frame Time: 20.00"}), shown);
    // Four frames of 20 ms and one of 40 ms: 0.12 s over five frames.
    for (double seconds : {0.02, 0.02, 0.02, 0.02})
        runtime.Step(seconds);
    EXPECT_EQ(1u, shown.size()) << "nothing until the interval is over";
    // The four frames before this one add up to 0.08 s, short of 0.1. This one brings the sum to
    // 0.12 s, a mean of 0.024 s, and 1 / 0.024 = 41.67 rounds up to 42. Using the last frame alone
    // would give 25.
    runtime.Step(0.04);
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ("FPS: 42; Frame Time: 24.00", shown.back());
}

// A duration of zero has no finite rate, so such a frame raises nothing. It does not use up the
// first read-out either: the first frame with a duration is still shown.
TEST(FpsViewer, FrameOfNoDurationShowsNothing) {
    Engine::Runtime runtime;
    auto& viewer = GameObject::Create("FPS").AddComponent<FpsViewer>();
    std::vector<std::string> shown;
    Engine::Connection connection =
        viewer.update.AddListener([&shown](const std::string& text) { shown.push_back(text); });
    runtime.Step(0.0);
    runtime.Step(0.0);
    EXPECT_TRUE(shown.empty());
    runtime.Step(0.02);
    EXPECT_EQ((std::vector<std::string>{"FPS: 50; Frame Time: 20.00"}), shown);
}

// Stands in for the UI text label.
class Label : public Engine::Component, public ITextTarget {
public:
    std::string Text() const override { return text; }
    void SetText(std::string value) override { text = std::move(value); }
    std::string text;
};

// The order of the members matters: the runtime must exist before the driver and the object, and
// the object before the label that is added to it. The log components are added in the tests, so
// that each can choose whether to pass a label.
class UILogTest : public ::testing::Test {
protected:
    Engine::LogCapture capture;  // keeps the console quiet
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    GameObject& object = GameObject::Create("Log");
    Label& label = object.AddComponent<Label>();
};

// No frame is stepped here: lines logged on the test's own thread and focus changes must reach the
// label at once. Markup inside a message is passed through unchanged, and each entry ends with a
// line break.
TEST_F(UILogTest, AppendsEveryLineAndFocusChangeWhileEnabled) {
    auto& log = object.AddComponent<UILog>(&label);
    Engine::Log::Info("<b>[LevelSaver]:</b> Level saved");
    Engine::Log::Warning("careful");
    runtime.SetFocus(false);
    Engine::Log::Error("broken");
    EXPECT_EQ(
        "[log] - <b>[LevelSaver]:</b> Level saved\n"
        "[warning] - careful\n"
        "<color=#ff0000><b>[Focus]</b></color> - False\n"
        "[error] - broken\n",
        label.text);

    log.SetEnabled(false);
    // Emptied after disabling, so the next check sees just what is written from here on.
    label.text.clear();
    Engine::Log::Info("while disabled");
    EXPECT_EQ("", label.text);
    log.SetEnabled(true);
    Engine::Log::Info("back");
    EXPECT_EQ("[log] - back\n", label.text);
}

TEST_F(UILogTest, WithoutATextElementLinesAndFocusChangesAreIgnored) {
    auto& log = object.AddComponent<UILog>();
    Engine::Log::Info("lost");
    runtime.SetFocus(false);
    // Gives a line queued for the next frame its chance to come out while there is still no label.
    driver.Step();
    log.SetTextTarget(&label);
    Engine::Log::Info("kept");
    EXPECT_EQ("[log] - kept\n", label.text) << "nothing was held back for a later text element";
}

TEST_F(UILogTest, LinesFromAnotherThreadAppearAtTheNextFrame) {
    object.AddComponent<UILog>(&label);
    driver.Step();
    std::thread worker([] { Engine::Log::Info("from a worker"); });
    // Once joined, the worker has finished logging, so the empty label below shows that the line
    // is waiting for a frame and not that the thread was slow.
    worker.join();
    EXPECT_EQ("", label.text);
    driver.Step();
    EXPECT_EQ("[log] - from a worker\n", label.text);
}

// The log sits on another object than its label, so it survives when the label is destroyed. It
// must then behave as if it had no label, and accept a new one later without replaying what it
// missed.
TEST_F(UILogTest, DestroyedTextElementReadsAsMissing) {
    GameObject& other = GameObject::Create("Log without its label");
    other.AddComponent<UILog>(&label);
    Engine::Object::Destroy(label);
    // Lets the destruction finish before anything more is logged.
    driver.Step();
    Engine::Log::Info("after the label went");  // written nowhere (the sanitizers would see a write)
    runtime.SetFocus(false);
    Label& replacement = other.AddComponent<Label>();
    other.GetComponent<UILog>()->SetTextTarget(&replacement);
    Engine::Log::Info("to the new label");
    EXPECT_EQ("[log] - to the new label\n", replacement.text);
}

// The settings folder is declared first, so it is in place before the runtime is built and is
// released after it.
class StoredSettingsTest : public ::testing::Test {
protected:
    Engine::StoredSettingsFolder storedSettings{"korvel-development"};
    Engine::LogCapture capture;
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
};

TEST_F(StoredSettingsTest, LoadLevelStoresTheIndexBeforeTheGameSceneLoads) {
    // Stays empty if the scene is never built, which keeps that failure apart from a wrong index.
    std::optional<int> storedWhenBuilt;
    Engine::SceneManager::AddScene("Menu", [](Engine::Scene&) {});
    Engine::SceneManager::AddScene("Game", [&storedWhenBuilt](Engine::Scene&) {
        // Read while the scene is being built, the moment by which the index has to be stored. The
        // fallback of -1 would show that it was not stored yet.
        storedWhenBuilt = StoredSettings::GetInt("Level_Number", -1);
    });
    Engine::SceneManager::LoadScene("Menu");
    driver.Step();

    Engine::ConsoleCommands commands;
    InGameConsoleCommands::Register(commands);
    // The command stores the index and asks for the scene; the step after it lets the load take
    // place.
    commands.Execute("LoadLevel 5");
    driver.Step();
    ASSERT_TRUE(storedWhenBuilt.has_value());
    EXPECT_EQ(5, *storedWhenBuilt);
    ASSERT_EQ(1, Engine::SceneManager::SceneCount());
    EXPECT_EQ("Game", Engine::SceneManager::GetSceneAt(0).Name());

    storedSettings.Restart();
    EXPECT_EQ(5, StoredSettings::GetInt("Level_Number")) << "stored durably";
}

// One key of each value type, int, float and string, so a cleaner that skipped a type would be
// noticed.
TEST_F(StoredSettingsTest, PrefsCleanerLeavesNoStoredKey) {
    StoredSettings::SetInt("kv_install", 1);
    StoredSettings::SetFloat("LAST_TIME_KEY", 12.5f);
    StoredSettings::SetString("CurrentTileSet", "Fruits");
    GameObject::Create("Cleaner").AddComponent<PrefsCleaner>().Clear();
    for (const char* key : {"kv_install", "LAST_TIME_KEY", "CurrentTileSet"})
        EXPECT_FALSE(StoredSettings::HasKey(key)) << key;
    // Checked again after a restart, since keys removed only in memory would come back from the
    // store.
    storedSettings.Restart();
    for (const char* key : {"kv_install", "LAST_TIME_KEY", "CurrentTileSet"})
        EXPECT_FALSE(StoredSettings::HasKey(key)) << key << " after reopening";
}

// Needs no runtime, as the command is looked up but not executed. The asserts stop the test before
// a null command or an empty argument list is read.
TEST(InGameConsoleCommands, RegistersLoadLevelWithItsDescriptionAndAnIntArgument) {
    Engine::ConsoleCommands commands;
    InGameConsoleCommands::Register(commands);
    const Engine::ConsoleCommand* command = commands.Find("LoadLevel");
    ASSERT_NE(nullptr, command);
    EXPECT_EQ("Loads a level by its index", command->description);
    ASSERT_EQ(1u, command->arguments.size());
    EXPECT_EQ(Engine::ConsoleArgumentType::Int, command->arguments[0].type);
}

// Each channel becomes two upper-case hex digits: 0.5 * 255 = 127.5 is rounded to 128, which is
// 80. The alpha of 0.25 in the first case leaves no trace in the tag.
TEST(DebugExtension, LogColorWrapsTheMessageInTheColourWithoutAlpha) {
    Engine::LogCapture capture;
    const struct {
        Engine::Color color;
        const char* expected;
    } cases[] = {
        {{1, 0, 0, 0.25f}, "<color=#FF0000>Can show Interstitial</color>"},
        {{0, 0.5f, 1}, "<color=#0080FF>Can show Interstitial</color>"},
        {Engine::Color::Black(), "<color=#000000>Can show Interstitial</color>"},
    };
    for (const auto& c : cases) {
        // Each case must log exactly one message, so the previous one is dropped first.
        capture.Clear();
        DebugExtension::LogColor("Can show Interstitial", c.color);
        ASSERT_EQ(1u, capture.Messages().size());
        EXPECT_EQ(Engine::LogLevel::Info, capture.Messages()[0].level);
        EXPECT_EQ(c.expected, capture.Messages()[0].text);
    }
}

}  // namespace
}  // namespace Korvel::Core
