#pragma once

#include "engine/log/Log.h"
#include "engine/world/World.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Every fuzz target's entry point, the one libFuzzer calls (and the corpus replayer, in a plain build).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Korvel::Fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Each input runs in a world of its own, so no input sees what an earlier one left. Its log is quiet: the
// readers log every fault they find, and millions of log lines would only slow the search.
class InputWorld {
public:
    InputWorld() { Engine::Log::SetConsoleEnabled(false); }

private:
    Engine::World _world;
};

}  // namespace Korvel::Fuzz
