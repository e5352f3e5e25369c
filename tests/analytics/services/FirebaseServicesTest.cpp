/*
 * Firebase start-up runs its dependency check on a worker thread, and these tests observe the
 * outcome from the main thread through a readiness flag, the log and the SDK's call file. The
 * fixture opens the SDK in a temporary folder, and an environment variable chooses the result of
 * the check. Closing the SDK joins the worker, so logs and files are read after Close, when
 * nothing more can be added.
 */
#include "analytics/services/FirebaseServices.h"

#include "analytics/AnalyticsTestSupport.h"
#include "analytics/sdk/AnalyticsSdk.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace Korvel::Analytics {
namespace {

// Records the thread that writes a given log line.
class LineThread {
public:
    // The callback runs on the thread that writes the line, which is how that thread's id is
    // caught. It must be registered before the work starts, or the line could be missed.
    explicit LineThread(std::string text) : _text(std::move(text)) {
        _listener = Engine::Log::AddListener([this](const Engine::LogMessage& message) {
            if (message.text == _text) {
                std::lock_guard lock(_mutex);
                _thread = std::this_thread::get_id();
            }
        });
    }

    // Returns a default id, equal to no running thread, until the line has been seen.
    std::thread::id Thread() const {
        std::lock_guard lock(_mutex);
        return _thread;
    }

private:
    std::string _text;
    mutable std::mutex _mutex;
    std::thread::id _thread;
    // Declared last so that it is destroyed first, before the text and the mutex its callback
    // uses.
    Engine::Connection _listener;
};

class FirebaseServicesTest : public ::testing::Test {
protected:
    // The folder is a member initialised before this body runs, so its path already exists.
    FirebaseServicesTest() { Sdk::AnalyticsSdk::Open(_folder.Path()); }
    // Joins the dependency check's worker thread before the folder goes.
    ~FirebaseServicesTest() override { Sdk::AnalyticsSdk::Close(); }

    Engine::TemporaryFolder _folder{"korvel-firebase"};
    Engine::LogCapture _log;
};

TEST_F(FirebaseServicesTest, ReadinessIsSetOnAWorkerThreadWhenTheDependenciesAreAvailable) {
    TestSupport::ScopedEnvironment available(Sdk::AnalyticsSdk::DEPENDENCIES_VARIABLE, nullptr);
    LineThread success("Firebase initializing - SUCCESS");

    FirebaseServices::InitializeFirebaseApp();
    // The main thread polls, as a routine waiting on the flag does once per frame.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!FirebaseServices::IsInitialized() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ASSERT_TRUE(FirebaseServices::IsInitialized());
    Sdk::AnalyticsSdk::Close();  // joins the check, so the line has been written
    EXPECT_NE(std::this_thread::get_id(), success.Thread());
    // If the line had never been written, the id would be the default one and the comparison above
    // would still pass. This check rules that out.
    EXPECT_NE(std::thread::id(), success.Thread());
    std::vector<nlohmann::json> calls =
        TestSupport::ReadJsonLines(_folder.Path() / Sdk::AnalyticsSdk::FILE_NAME);
    // The first call records the result of the check, the second the log level set after it
    // succeeded.
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ("Available", calls[0]["status"]);
    EXPECT_EQ("Debug", calls[1]["level"]);
}

TEST_F(FirebaseServicesTest, AFailedCheckLogsAnErrorAndReadinessNeverComes) {
    TestSupport::ScopedEnvironment missing(Sdk::AnalyticsSdk::DEPENDENCIES_VARIABLE, "UnavailableMissing");

    FirebaseServices::InitializeFirebaseApp();
    // Once the worker is joined the outcome is final, so no polling is needed to show that
    // readiness stays false.
    Sdk::AnalyticsSdk::Close();

    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "Firebase initializing - FAIL"));
    EXPECT_FALSE(_log.Contains("Firebase initializing - SUCCESS"));
    EXPECT_FALSE(FirebaseServices::IsInitialized());
}

TEST(AnalyticsSdk, AnUnknownStatusNameCountsAsUnavailable) {
    // The text is no known status name and must not be mistaken for an available one.
    TestSupport::ScopedEnvironment odd(Sdk::AnalyticsSdk::DEPENDENCIES_VARIABLE, "sometimes");
    EXPECT_EQ(Sdk::DependencyStatus::UnavailableOther, Sdk::AnalyticsSdk::ConfiguredStatus());
}

}  // namespace
}  // namespace Korvel::Analytics
