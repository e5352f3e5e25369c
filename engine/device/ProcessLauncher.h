#pragma once

#include "engine/device/ILinkLauncher.h"

namespace Korvel::Engine {

// Starts the program with posix_spawnp and does not wait for it: a helper thread reaps it and logs
// an unsuccessful exit.
class ProcessLauncher final : public ILinkLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override;
};

}  // namespace Korvel::Engine
