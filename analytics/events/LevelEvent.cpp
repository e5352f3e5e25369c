/*
 * Fills the level number into the name, so "kv_level_{0}_finished" with 7 is sent as
 * "kv_level_7_finished" through the inherited Send.
 */
#include "analytics/events/LevelEvent.h"

#include "engine/text/Format.h"

namespace Korvel::Analytics {

void LevelEvent::Send(std::int32_t levelNumber, const ParameterPairs& parameters) const {
    Send(Engine::Format(Name(), levelNumber), parameters);
}

}  // namespace Korvel::Analytics
