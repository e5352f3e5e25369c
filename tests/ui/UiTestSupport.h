#pragma once

#include "engine/device/ILinkLauncher.h"
#include "engine/device/LinkOpener.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/StoredSettings.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/StoredSettingsFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvel::UI::Testing {

using Engine::StoredSettingsFolder;

// The real frame loop stepped headless at 60 frames a second.
struct HeadlessLoop {
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
};

// Installs a clock the test moves by hand.
class FakeClockScope {
public:
    explicit FakeClockScope(Engine::DateTime now) : _clock(now) { Engine::Clock::SetCurrent(&_clock); }
    ~FakeClockScope() { Engine::Clock::SetCurrent(nullptr); }
    Engine::FakeClock& Clock() { return _clock; }

private:
    Engine::FakeClock _clock;
};

// The platform's edge for links: records what would have been started instead of starting a browser.
class RecordingLauncher final : public Engine::ILinkLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override {
        launched.push_back(arguments.back());
        return true;
    }
    std::vector<std::string> launched;
};

// A link opener whose opened links the test reads.
struct RecordedLinks {
    RecordingLauncher launcher;
    Engine::LinkOpener opener{launcher};
    const std::vector<std::string>& Opened() const { return launcher.launched; }
};

}  // namespace Korvel::UI::Testing
