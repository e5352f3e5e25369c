/*
 * Checks the device settings one after another and reports the first that is out of range, so
 * several bad values come to light one at a time.
 */
#include "engine/audio/AudioConfiguration.h"

#include "engine/text/Format.h"

namespace Korvel::Engine {

std::string AudioConfiguration::Problem() const {
    // The limits themselves pass: 8000 is accepted, 7999 is not.
    if (sampleRate < 8000 || sampleRate > 192000) {
        return Format("sample rate {0} is outside 8000 to 192000", sampleRate);
    }
    if (dspBufferSize < 16 || dspBufferSize > 16384) {
        return Format("DSP buffer size {0} is outside 16 to 16384", dspBufferSize);
    }
    if (voiceCount < 1 || voiceCount > MAX_VOICES) {
        return Format("voice count {0} is outside 1 to {1}", voiceCount, MAX_VOICES);
    }
    return {};
}

}  // namespace Korvel::Engine
