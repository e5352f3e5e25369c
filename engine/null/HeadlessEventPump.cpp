#include "engine/null/HeadlessEventPump.h"

#include <atomic>
#include <utility>

namespace Korvel::Engine {
namespace {

// Set by the signal handler, taken by Pump; a lock-free atomic is what a handler may touch.
std::atomic<bool> g_stopRequested{false};

void RequestStop(int) {
    g_stopRequested.store(true, std::memory_order_relaxed);
}

}  // namespace

HeadlessEventPump::HeadlessEventPump() {
    g_stopRequested = false;
    struct sigaction action {};
    action.sa_handler = &RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &_previousInterrupt);
    sigaction(SIGTERM, &action, &_previousTerminate);
}

HeadlessEventPump::~HeadlessEventPump() {
    sigaction(SIGINT, &_previousInterrupt, nullptr);
    sigaction(SIGTERM, &_previousTerminate, nullptr);
}

std::vector<ApplicationEvent> HeadlessEventPump::Pump(InputQueue&) {
    std::vector<ApplicationEvent> events = std::exchange(_posted, {});
    if (g_stopRequested.exchange(false, std::memory_order_relaxed))
        events.push_back({ApplicationEventType::QuitRequested, {}});
    return events;
}

}  // namespace Korvel::Engine
