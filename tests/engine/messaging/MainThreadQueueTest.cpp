/*
 * Checks the queue that takes messages from any thread and hands them to named receivers when
 * Drain is called. Post only stores a message; Drain looks up the receiver by name, runs its
 * callback on the draining thread and returns how many deliveries succeeded. A Registration ties a
 * receiver to the queue and ends that tie on Reset. The tests also cover changes made from inside
 * a callback, receivers that throw, and names that are missing or taken twice.
 */
#include "engine/messaging/MainThreadQueue.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Korvel::Engine {
namespace {

// A receiver that records "method:argument" for every message.
struct Recorder {
    std::vector<std::string> received;
    // The callback holds a pointer to this Recorder, so the Recorder has to stay in place for as
    // long as it is registered. The tests declare it ahead of the registration, which is therefore
    // destroyed first.
    MainThreadQueue::Receiver Callback() {
        return [this](const std::string& method, const std::string& argument) {
            received.push_back(method + ":" + argument);
        };
    }
};

TEST(MainThreadQueue, DeliversOnDrainInPostingOrder) {
    MainThreadQueue queue;
    Recorder manager, other;
    auto first = queue.RegisterReceiver("VexaManager", manager.Callback());
    auto second = queue.RegisterReceiver("Other", other.Callback());

    queue.Post("VexaManager", "AdsEvent", "{}");
    queue.Post("Other", "Ping", "1");
    queue.Post("VexaManager", "ShouldReward", "");
    EXPECT_TRUE(manager.received.empty());
    EXPECT_EQ(3u, queue.PendingCount());

    EXPECT_EQ(3u, queue.Drain());
    EXPECT_EQ((std::vector<std::string>{"AdsEvent:{}", "ShouldReward:"}), manager.received);
    EXPECT_EQ((std::vector<std::string>{"Ping:1"}), other.received);
    // The first drain emptied the queue, so another one finds nothing to deliver.
    EXPECT_EQ(0u, queue.Drain());
}

TEST(MainThreadQueue, KeepsEachSendersOrderUnderConcurrentPosts) {
    constexpr int SENDERS = 8;
    constexpr int MESSAGES = 2000;
    MainThreadQueue queue;
    // Needs no lock: the callback runs inside Drain, which only the test's own thread calls.
    std::map<std::string, std::vector<int>> bySender;
    auto registration =
        queue.RegisterReceiver("Receiver", [&](const std::string& sender, const std::string& index) {
            // The method name carries the sender and the argument its running index, so "sender3"
            // with "17" appends 17 to the list of sender3.
            bySender[sender].push_back(std::stoi(index));
        });

    std::vector<std::thread> senders;
    for (int s = 0; s < SENDERS; ++s) {
        senders.emplace_back([&queue, s] {
            for (int i = 0; i < MESSAGES; ++i) {
                queue.Post("Receiver", "sender" + std::to_string(s), std::to_string(i));
            }
        });
    }
    // Draining while they post: every message arrives exactly once, wherever the cuts fall.
    std::size_t delivered = 0;
    // These drains race with the senders on purpose. Some may find the queue empty and others a
    // large batch, so only the sum is checked.
    for (int frame = 0; frame < 200; ++frame) {
        delivered += queue.Drain();
    }
    for (auto& sender : senders) {
        sender.join();
    }
    // After the joins nobody posts any more, so this drain picks up the whole rest and the total
    // must reach 8 * 2000 = 16000.
    delivered += queue.Drain();
    EXPECT_EQ(static_cast<std::size_t>(SENDERS * MESSAGES), delivered);
    ASSERT_EQ(static_cast<std::size_t>(SENDERS), bySender.size());
    for (const auto& [sender, indices] : bySender) {
        // Has to stop the test on a mismatch, because the loop below indexes up to MESSAGES - 1.
        ASSERT_EQ(static_cast<std::size_t>(MESSAGES), indices.size()) << sender;
        for (int i = 0; i < MESSAGES; ++i) {
            ASSERT_EQ(i, indices[i]) << sender;
        }
    }
}

TEST(MainThreadQueue, MessageToUnknownObjectIsLoggedAndDropped) {
    LogCapture capture;
    MainThreadQueue queue;
    Recorder known;
    auto registration = queue.RegisterReceiver("Known", known.Callback());
    queue.Post("Nobody", "AdsEvent", "{}");
    queue.Post("Known", "Ping", "");

    // Drain counts deliveries, not messages taken: two were posted, one had a receiver, and both
    // are gone afterwards.
    EXPECT_EQ(1u, queue.Drain());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No receiver named \"Nobody\""));
    EXPECT_EQ((std::vector<std::string>{"Ping:"}), known.received);
    EXPECT_EQ(0u, queue.PendingCount());
}

TEST(MainThreadQueue, UnregisteringDuringDrainStopsLaterDeliveries) {
    LogCapture capture;
    MainThreadQueue queue;
    Recorder other;
    int selfCalls = 0;
    // Declared empty before registering, so that the callback can capture it by reference and
    // reset its own registration while it runs.
    MainThreadQueue::Registration self;
    auto otherRegistration = queue.RegisterReceiver("Other", other.Callback());
    self = queue.RegisterReceiver("Self", [&](const std::string&, const std::string&) {
        ++selfCalls;
        // Both the running receiver and another one go away in the middle of the batch.
        self.Reset();
        otherRegistration.Reset();
    });
    queue.Post("Other", "before", "");
    queue.Post("Self", "unregister", "");
    queue.Post("Self", "again", "");
    queue.Post("Other", "after", "");

    // "before" and "unregister" are delivered. "again" and "after" were already in the batch, but
    // receivers are looked up message by message, so both find none and account for the two
    // warnings below.
    EXPECT_EQ(2u, queue.Drain());
    EXPECT_EQ(1, selfCalls);
    EXPECT_EQ((std::vector<std::string>{"before:"}), other.received);
    EXPECT_EQ(2u, capture.Count("No receiver named"));
    EXPECT_FALSE(self.IsActive());
}

TEST(MainThreadQueue, MessagesPostedWhileDrainingWaitForTheNextDrain) {
    MainThreadQueue queue;
    int calls = 0;
    auto registration = queue.RegisterReceiver("Echo", [&](const std::string&, const std::string&) {
        ++calls;
        // Each call posts another message. If Drain also took messages that arrive while it runs,
        // this test would never end.
        queue.Post("Echo", "again", "");
    });
    queue.Post("Echo", "first", "");
    EXPECT_EQ(1u, queue.Drain());
    EXPECT_EQ(1, calls);
    // The message posted by the callback is still waiting, which shows it was kept for later and
    // not lost.
    EXPECT_EQ(1u, queue.PendingCount());
}

TEST(MainThreadQueue, FirstReceiverOfANameGetsTheMessagesUntilItLeaves) {
    MainThreadQueue queue;
    Recorder first, second;
    auto firstRegistration = queue.RegisterReceiver("VexaManager", first.Callback());
    // Registering a name that is already taken is accepted; this receiver gets nothing until the
    // first one is gone.
    auto secondRegistration = queue.RegisterReceiver("VexaManager", second.Callback());
    queue.Post("VexaManager", "one", "");
    queue.Drain();
    // Frees the name, so "two" goes to the second receiver without any new registration.
    firstRegistration.Reset();
    queue.Post("VexaManager", "two", "");
    queue.Drain();
    EXPECT_EQ((std::vector<std::string>{"one:"}), first.received);
    EXPECT_EQ((std::vector<std::string>{"two:"}), second.received);
}

TEST(MainThreadQueue, FailingReceiverIsLoggedAndTheDrainGoesOn) {
    LogCapture capture;
    MainThreadQueue queue;
    Recorder recorder;
    auto failing = queue.RegisterReceiver(
        "Failing", [](const std::string&, const std::string&) { throw std::runtime_error("bad argument"); });
    auto good = queue.RegisterReceiver("Good", recorder.Callback());
    queue.Post("Failing", "Run", "");
    queue.Post("Good", "Run", "x");
    // The failed call is left out of the count, so two messages give 1, and the exception must not
    // escape from Drain.
    EXPECT_EQ(1u, queue.Drain());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Failing.Run failed: bad argument"));
    EXPECT_EQ((std::vector<std::string>{"Run:x"}), recorder.received);
}

TEST(MainThreadQueue, RegistrationMayOutliveTheQueue) {
    MainThreadQueue::Registration registration;
    {
        MainThreadQueue queue;
        registration = queue.RegisterReceiver("Late", [](const std::string&, const std::string&) {});
        EXPECT_TRUE(registration.IsActive());
    }
    EXPECT_FALSE(registration.IsActive());
    // The queue is already destroyed here, so Reset has to notice that and not reach into it.
    registration.Reset();
}

}  // namespace
}  // namespace Korvel::Engine
