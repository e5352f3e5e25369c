#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"

// Every fuzz target's entry point, the one libFuzzer calls (and the corpus replayer, in a plain build).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Korvel::Fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The readers log every fault they find; millions of log lines would only slow the search.
inline void QuietLog() {
    static const bool quiet = (Engine::Log::SetConsoleEnabled(false), true);
    (void)quiet;
}

}  // namespace Korvel::Fuzz
