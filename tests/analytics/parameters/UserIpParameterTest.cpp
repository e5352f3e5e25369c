/*
 * Checks how UserIpParameter gets the user's address from a lookup that answers later. The address
 * and the lookup in use are static, so they are shared by the parameter objects and the direct
 * calls to GetIp. The fixture installs PendingLookups, which collects the requests, and a test
 * then answers them by index in whatever order it wants to try. The last test runs the same wait
 * as a routine in a frame loop.
 */
#include "analytics/parameters/UserIpParameter.h"

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Korvel::Analytics {
namespace {

// The request layer at the edge: keeps each lookup's completion so the test answers when it likes, as
// the network would, frames later.
class PendingLookups final : public IUserIpLookup {
public:
    void Lookup(Done done) override { _pending.push_back(std::move(done)); }

    // Answered lookups stay in the list, so this counts the requests made so far and an index
    // keeps its meaning.
    std::size_t Count() const { return _pending.size(); }
    // An index that was never requested throws, which fails the test.
    void Answer(std::size_t index, std::optional<std::string> ip) { _pending.at(index)(std::move(ip)); }

private:
    std::vector<Done> _pending;
};

class UserIpParameterTest : public ::testing::Test {
protected:
    UserIpParameterTest() { UserIpParameter::SetLookup(&_lookups); }
    // The lookup is this fixture's: nothing may reach it once the fixture is gone.
    ~UserIpParameterTest() override { UserIpParameter::SetLookup(nullptr); }

    PendingLookups _lookups;
    Engine::LogCapture _log;
};

TEST_F(UserIpParameterTest, ReadsBeforeAnAnswerCarryTheLoopbackAndEachStartsALookup) {
    UserIpParameter parameter;  // loading asks once
    ASSERT_EQ(1u, _lookups.Count());

    EXPECT_EQ("127.0.0.1", parameter.Value());
    EXPECT_EQ("127.0.0.1", parameter.Value());
    // One request from loading and one from each of the two reads; a request still open does not
    // hold back the next.
    EXPECT_EQ(3u, _lookups.Count());
    EXPECT_FALSE(UserIpParameter::IsIpWasReceived());

    // Any of the open requests may bring the address. The first and the third are still unanswered
    // here.
    _lookups.Answer(1, "203.0.113.7");

    EXPECT_TRUE(UserIpParameter::IsIpWasReceived());
    EXPECT_EQ("203.0.113.7", parameter.Value());
    EXPECT_EQ(3u, _lookups.Count()) << "a known address needs no further lookup";
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Info, "User IP:203.0.113.7"));
}

TEST_F(UserIpParameterTest, AnEchoWithoutAnAddressOrAFailureCountsAsNotReceived) {
    UserIpParameter::GetIp();
    // The loopback address is what reads give before an answer, so getting it back is treated as
    // having no address.
    _lookups.Answer(0, "127.0.0.1");
    EXPECT_FALSE(UserIpParameter::IsIpWasReceived());

    UserIpParameter::GetIp();
    _lookups.Answer(1, std::nullopt);
    EXPECT_FALSE(UserIpParameter::IsIpWasReceived());
    EXPECT_EQ(std::nullopt, UserIpParameter::Ip());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Info, "User IP:127.0.0.1"));
    // Only the first answer is logged; the failed lookup adds no such line.
    EXPECT_EQ(1u, _log.Count("User IP:127.0.0.1"));

    UserIpParameter parameter;
    EXPECT_EQ(std::nullopt, parameter.Value()) << "the failed lookup left no address";
    // Two direct calls, one from loading and one from the read.
    EXPECT_EQ(4u, _lookups.Count()) << "loading and the read both ask again";
}

TEST_F(UserIpParameterTest, LookupsEndInCompletionOrderAndTheLastOneWins) {
    UserIpParameter::GetIp();
    UserIpParameter::GetIp();
    _lookups.Answer(1, "198.51.100.2");
    // The older request ends last and fails, which wipes out the address the newer one had found.
    _lookups.Answer(0, std::nullopt);

    EXPECT_EQ(std::nullopt, UserIpParameter::Ip());
}

TEST_F(UserIpParameterTest, DoneRunsWhenTheLookupEndsOrAtOnceWhenNothingIsToBeDone) {
    int done = 0;
    UserIpParameter::GetIp([&done] { ++done; });
    EXPECT_EQ(0, done);
    _lookups.Answer(0, "203.0.113.7");
    EXPECT_EQ(1, done);

    UserIpParameter::GetIp([&done] { ++done; });  // known already: logged again, no request
    EXPECT_EQ(2, done);
    EXPECT_EQ(1u, _lookups.Count());
    EXPECT_EQ(2u, _log.Count("User IP:203.0.113.7"));

    // Forgets the address first, as otherwise the call below would end at once because it is
    // known, not because there is no lookup.
    UserIpParameter::ResetIp();
    UserIpParameter::SetLookup(nullptr);  // an editing tool: nothing looks anything up
    UserIpParameter::GetIp([&done] { ++done; });
    EXPECT_EQ(3, done);
}

// Start-up code that waits for the address.
class WaitsForTheAddress final : public Engine::Component {
public:
    bool done = false;
    Engine::Routine Run() {
        co_await UserIpParameter::GetIpRoutine();
        done = true;
    }

protected:
    // The routine is not stopped or awaited from here, so what StartRoutine returns is not kept.
    void Start() override { (void)StartRoutine(Run()); }
};

TEST_F(UserIpParameterTest, TheRoutineEndsWhenTheLookupEnds) {
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver(runtime);
    auto& waiter = Engine::GameObject::Create("AdsManager").AddComponent<WaitsForTheAddress>();
    // Gives the component time to start and send its request, which the answer below needs at
    // index 0. The routine must still be waiting after these frames.
    driver.Step(3);
    EXPECT_FALSE(waiter.done);

    _lookups.Answer(0, "203.0.113.7");
    // One more frame lets the waiting routine go on after the answer.
    driver.Step();

    EXPECT_TRUE(waiter.done);
}

}  // namespace
}  // namespace Korvel::Analytics
