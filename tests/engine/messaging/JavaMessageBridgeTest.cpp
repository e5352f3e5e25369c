/*
 * Checks the path of a message from Java threads through the bridge into a MainThreadQueue, and
 * from there to a receiver when the test drains the queue. StandIns plays the Java side and posts
 * without naming a bridge or queue, so delivery depends on which bridge is bound at that moment.
 * The tests cover the receiving thread, the order within each sender, and what happens with no
 * bridge or a second one.
 */
#include "engine/messaging/JavaMessageBridge.h"

#include "engine/jni/StandIns.h"
#include "engine/messaging/MainThreadQueue.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Korvel::Engine {
namespace {

using Testing::StandIns;

TEST(JavaMessageBridge, JavaThreadsPostAndTheMainThreadReceives) {
    MainThreadQueue queue;
    JavaMessageBridge bridge(queue);
    ASSERT_TRUE(bridge.IsBound());
    std::vector<std::string> received;
    // A default thread id equals that of no running thread, so the last check also fails if the
    // receiver never ran.
    std::thread::id receivingThread;
    auto registration =
        queue.RegisterReceiver("VexaManager", [&](const std::string& method, const std::string& argument) {
            receivingThread = std::this_thread::get_id();
            received.push_back(method + "=" + argument);
        });

    StandIns::Post("VexaManager", "AdsEvent", "{\"eventName\":\"ad_shown 😀\"}");
    EXPECT_TRUE(received.empty()) << "nothing runs before the frame drains the queue";
    EXPECT_EQ(1u, queue.Drain());
    EXPECT_EQ((std::vector<std::string>{"AdsEvent={\"eventName\":\"ad_shown 😀\"}"}), received);
    EXPECT_EQ(std::this_thread::get_id(), receivingThread);
}

TEST(JavaMessageBridge, KeepsEachJavaThreadsOrder) {
    constexpr int THREADS = 4;
    constexpr int MESSAGES = 250;
    MainThreadQueue queue;
    JavaMessageBridge bridge(queue);
    std::map<std::string, std::vector<int>> bySender;
    auto registration =
        queue.RegisterReceiver("Receiver", [&](const std::string&, const std::string& argument) {
            // The argument has the form sender, colon, index: "a:17" would be filed as 17 under
            // "a".
            const auto colon = argument.find(':');
            bySender[argument.substr(0, colon)].push_back(std::stoi(argument.substr(colon + 1)));
        });

    StandIns::PostConcurrently("Receiver", "Count", THREADS, MESSAGES);
    EXPECT_EQ(static_cast<std::size_t>(THREADS * MESSAGES), queue.Drain());
    ASSERT_EQ(static_cast<std::size_t>(THREADS), bySender.size());
    for (const auto& [sender, indices] : bySender) {
        // Each sender must show exactly 0 to 249 in order. Comparing whole vectors catches a lost,
        // repeated or swapped message alike, while the interleaving between senders stays free.
        std::vector<int> expected(MESSAGES);
        for (int i = 0; i < MESSAGES; ++i) {
            expected[i] = i;
        }
        EXPECT_EQ(expected, indices) << "sender " << sender;
    }
}

TEST(JavaMessageBridge, WithoutABridgeJavaMessagesAreLoggedAndDropped) {
    LogCapture capture;
    MainThreadQueue queue;
    { JavaMessageBridge bridge(queue); }
    // The bridge was destroyed at the end of its block while the queue lives on, so an empty queue
    // shows that the destructor cut the link.
    StandIns::Post("VexaManager", "ShouldReward", "");
    EXPECT_EQ(0u, queue.PendingCount());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "message \"ShouldReward\" to \"VexaManager\" dropped"));
}

TEST(JavaMessageBridge, OnlyOneBridgeAtATime) {
    MainThreadQueue first, second;
    JavaMessageBridge bridge(first);
    EXPECT_THROW(JavaMessageBridge another(second), std::logic_error);
    // The failed construction must leave the first bridge bound, so this message still lands in
    // its queue.
    StandIns::Post("Any", "Ping", "");
    EXPECT_EQ(1u, first.PendingCount());
    EXPECT_EQ(0u, second.PendingCount());
}

}  // namespace
}  // namespace Korvel::Engine
