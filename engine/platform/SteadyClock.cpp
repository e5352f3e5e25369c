#include "engine/platform/SteadyClock.h"

#include <atomic>
#include <chrono>

namespace Korvel::Engine {
namespace {

double SystemSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::atomic<double (*)()> currentSource{&SystemSeconds};

}  // namespace

double SteadyClock::Seconds() {
    return currentSource.load(std::memory_order_acquire)();
}

void SteadyClock::SetSource(double (*source)()) {
    currentSource.store(source != nullptr ? source : &SystemSeconds, std::memory_order_release);
}

}  // namespace Korvel::Engine
