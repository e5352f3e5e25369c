/*
 * Builds the manager first, then the one bridge the chosen kind asks for, and installs the pair as
 * the process's ads SDK until destruction.
 */
#include "ads/simulator/DesktopAdsSdk.h"

#include "ads/manager/AdsSdk.h"
#include "ads/sdk/VexaEditor.h"
#include "ads/simulator/VexaSimulator.h"

namespace Korvel::Ads {

std::optional<DesktopAdsSdk::Kind> DesktopAdsSdk::ParseKind(std::string_view flagValue) {
    if (flagValue == "simulator") {
        return Kind::Simulator;
    }
    if (flagValue == "editor") {
        return Kind::Editor;
    }
    return std::nullopt;
}

DesktopAdsSdk::DesktopAdsSdk(Kind kind, Engine::MainThreadQueue& queue, SimulatorSettings settings) {
    (void)_manager.Awake(queue);
    if (kind == Kind::Simulator) {
        auto simulator = std::make_unique<VexaSimulator>(queue, settings);
        _simulator = simulator.get();
        _bridge = std::move(simulator);
    } else {
        _bridge = std::make_unique<VexaSdk::VexaEditor>(_manager);
    }
    AdsSdk::Install(*_bridge, _manager);
}

DesktopAdsSdk::~DesktopAdsSdk() {
    // The body runs before the members are destroyed, so the bridge and the manager both still
    // exist while the SDK is uninstalled.
    AdsSdk::Uninstall();
}

}  // namespace Korvel::Ads
