#pragma once

namespace Korvel::App {

struct CommandLine;

// Runs the demo scene on the fixed-step loop without a window; returns the process exit code.
int RunHeadless(const CommandLine& options);

}  // namespace Korvel::App
