/*
 * Keeps each group's volume in decibels and works out linear gains on demand. A parameter resolves
 * to a group name; SetFloat stores the clamped value on that group and then calls the listener,
 * and Gain multiplies the stored values up the parent chain. Groups must be added parent first,
 * and parameters after their group.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Korvel::Engine {

void AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    if (_groups.contains(name)) {
        throw std::invalid_argument("AudioMixer: group '" + name + "' exists");
    }
    if (!parent.empty() && !_groups.contains(parent)) {
        throw std::invalid_argument("AudioMixer: parent group '" + parent + "' is unknown");
    }
    _groups.emplace(name, Group{parent, 0});
}

void AudioMixer::ExposeParameter(const std::string& parameter, const std::string& group) {
    if (_parameters.contains(parameter)) {
        throw std::invalid_argument("AudioMixer: parameter '" + parameter + "' exists");
    }
    if (!_groups.contains(group)) {
        throw std::invalid_argument("AudioMixer: group '" + group + "' is unknown");
    }
    _parameters.emplace(parameter, group);
}

bool AudioMixer::HasGroup(std::string_view group) const {
    return _groups.find(group) != _groups.end();
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    auto found = _parameters.find(parameter);
    if (found == _parameters.end()) {
        Log::Warning(Format("<b>[AudioMixer]</b> No exposed parameter '{0}'", parameter));
        return false;
    }
    if (std::isnan(decibels)) {
        Log::Warning(Format("<b>[AudioMixer]</b> Parameter '{0}' cannot be set to NaN", parameter));
        return false;
    }
    // The lookup cannot miss, as ExposeParameter checked the group and groups are never removed.
    // The value is stored before the listener runs, so a listener that calls Gain gets the new
    // volume.
    _groups.find(found->second)->second.decibels = std::clamp(decibels, MIN_DECIBELS, MAX_DECIBELS);
    if (_changed) {
        _changed();
    }
    return true;
}

// Leaves decibels untouched when the parameter is unknown.
bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    auto found = _parameters.find(parameter);
    if (found == _parameters.end()) {
        return false;
    }
    decibels = _groups.find(found->second)->second.decibels;
    return true;
}

float AudioMixer::Gain(std::string_view group) const {
    auto found = _groups.find(group);
    if (found == _groups.end()) {
        return 0.0f;
    }
    // A group at -20 dB under a parent at -20 dB gets 0.1 * 0.1 = 0.01. One group at -80 dB
    // silences everything below it.
    float gain = 1.0f;
    // Parents are always added before their children, so the walk ends at a root.
    while (found != _groups.end()) {
        gain *= DecibelsToGain(found->second.decibels);
        found = found->second.parent.empty() ? _groups.end() : _groups.find(found->second.parent);
    }
    return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The formula gives 1 for 0 dB and 10 for +20 dB, but 0.0001 for -80 dB, so the floor needs
    // its own case to be true silence.
    if (decibels <= MIN_DECIBELS) {
        return 0.0f;
    }
    return std::pow(10.0f, std::min(decibels, MAX_DECIBELS) / 20.0f);
}

}  // namespace Korvel::Engine
