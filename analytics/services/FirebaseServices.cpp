#include "analytics/services/FirebaseServices.h"

#include "analytics/sdk/AnalyticsSdk.h"
#include "engine/log/Log.h"
#include "engine/world/World.h"

#include <atomic>
#include <exception>

namespace Korvel::Analytics {
namespace {

// Atomic rather than a plain bool: a plain flag written on one thread and read on another is a data
// race in C++, even when written once.
std::atomic<bool>& Initialized() {
    struct Slot {
        std::atomic<bool> initialized{false};
    };
    return Engine::World::Current().Get<Slot>().initialized;
}

void OnDependenciesChecked(Sdk::DependencyStatus status) {
    if (status != Sdk::DependencyStatus::Available) {
        Engine::Log::Error("Firebase initializing - FAIL");
        return;
    }
    try {
        Sdk::AnalyticsSdk::SetLogLevel(Sdk::AnalyticsSdk::LogLevel::Debug);
        Initialized().store(true, std::memory_order_release);
        Engine::Log::Info("Firebase initializing - SUCCESS");
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        throw;
    }
}

}  // namespace

void FirebaseServices::InitializeFirebaseApp() {
    Sdk::AnalyticsSdk::CheckAndFixDependenciesAsync(OnDependenciesChecked);
}

bool FirebaseServices::IsInitialized() {
    return Initialized().load(std::memory_order_acquire);
}

void FirebaseServices::Reset() {
    Initialized().store(false, std::memory_order_release);
}

}  // namespace Korvel::Analytics
