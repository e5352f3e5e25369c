#pragma once

#include "ads/sdk/VexaManager.h"
#include "ads/simulator/SimulatorSettings.h"

#include <memory>
#include <optional>
#include <string_view>

namespace VexaSdk {
class VexaBase;
}

namespace Korvel::Engine {
class MainThreadQueue;
}

namespace Korvel::Ads {

class VexaSimulator;

// The ads SDK of a desktop build, installed for the ad manager while it lives: the simulator (the
// default) or the editor bridge, with the receiver of the SDK's messages on the main-thread queue.
// Make it before the frame loop and destroy it after: the ad manager's SDK wrapper uses it to the end.
class DesktopAdsSdk {
public:
    enum class Kind { Simulator, Editor };

    // The value of --ads ("simulator" or "editor"); nothing for any other text.
    static std::optional<Kind> ParseKind(std::string_view flagValue);

    DesktopAdsSdk(Kind kind, Engine::MainThreadQueue& queue,
                  SimulatorSettings settings = SimulatorSettings::FromEnvironment());
    ~DesktopAdsSdk();
    DesktopAdsSdk(const DesktopAdsSdk&) = delete;
    DesktopAdsSdk& operator=(const DesktopAdsSdk&) = delete;

    // Null with the editor bridge.
    VexaSimulator* Simulator() const { return _simulator; }
    VexaSdk::VexaManager& Manager() { return _manager; }

private:
    VexaSdk::VexaManager _manager;
    std::unique_ptr<VexaSdk::VexaBase> _bridge;
    VexaSimulator* _simulator = nullptr;
};

}  // namespace Korvel::Ads
