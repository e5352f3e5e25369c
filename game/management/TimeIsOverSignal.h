#pragma once

namespace Korvel::Game::Management {

// Fired on the scene's signal bus when the countdown has run out.
struct TimeIsOverSignal {};

}  // namespace Korvel::Game::Management
