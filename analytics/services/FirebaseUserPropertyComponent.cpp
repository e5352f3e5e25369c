#include "analytics/services/FirebaseUserPropertyComponent.h"

#include "analytics/sdk/AnalyticsSdk.h"
#include "analytics/services/FirebaseServices.h"
#include "engine/log/Log.h"

namespace Korvel::Analytics {

void FirebaseUserPropertyComponent::Start() {
    (void)StartRoutine(Run());
}

Engine::Routine FirebaseUserPropertyComponent::Run() {
    co_await FirebaseServices::WaitInit();
    // A named local: a capturing lambda must not sit in a co_await expression (GCC 12).
    std::function<void(std::string)> onResult = [this](const std::string& value) { OnResult(value); };
    co_await GetValue(onResult);
}

void FirebaseUserPropertyComponent::OnResult(const std::string& value) {
    Sdk::AnalyticsSdk::SetUserProperty(_name, value);
    Engine::Log::Info("<b>[FirebaseUserPropertyComponent]:</b> Add user property: " + _name + " = " + value);
}

}  // namespace Korvel::Analytics
