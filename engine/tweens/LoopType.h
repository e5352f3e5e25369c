#pragma once

namespace Korvel::Engine {

// Restart plays every loop from the start; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

}  // namespace Korvel::Engine
