#pragma once

#include "engine/device/ILinkLauncher.h"

#include <memory>
#include <string>
#include <string_view>

namespace Korvel::Engine {

// Opens web links in the user's browser through xdg-open. Only plain http and https links in printable
// ASCII are passed on (non-ASCII must be percent-encoded): no white space, no control characters, no
// leading '-' that xdg-open would take for an option. The link is one element of the argument vector,
// never a shell command.
class LinkOpener {
public:
    static constexpr const char* PROGRAM = "xdg-open";

    // Starts xdg-open as a process.
    LinkOpener();
    // Uses the given launcher, which must outlive the opener (tests).
    explicit LinkOpener(ILinkLauncher& launcher) : _launcher(launcher) {}

    // False, with a log line, when the link is refused or the program cannot be started.
    bool Open(std::string_view url);

    // Empty when the link may be opened; otherwise why not.
    static std::string Problem(std::string_view url);

private:
    std::unique_ptr<ILinkLauncher> _ownLauncher;
    ILinkLauncher& _launcher;
};

}  // namespace Korvel::Engine
