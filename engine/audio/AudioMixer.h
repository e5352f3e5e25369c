#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Korvel::Engine {

// Mixer groups in a tree (each group's volume multiplies its parent's) and exposed parameters: names
// under which a group's volume in decibels is set from code ("EffectsVolume"). Volumes run from -80 dB,
// which is silence, to +20 dB; 0 dB is unchanged. Main thread only.
class AudioMixer {
public:
    static constexpr float MIN_DECIBELS = -80.0f;
    static constexpr float MAX_DECIBELS = 20.0f;

    // Throws std::invalid_argument when the group exists or the parent is unknown; an empty parent
    // makes a root group.
    void AddGroup(const std::string& name, const std::string& parent = {});
    // Throws std::invalid_argument when the parameter exists or the group is unknown.
    void ExposeParameter(const std::string& parameter, const std::string& group);

    bool HasGroup(std::string_view group) const;
    // False (and a warning) for a parameter that is not exposed or a value that is not a number;
    // values outside -80 to +20 dB are clamped.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    // The linear gain of a group with its ancestors; 0 for an unknown group.
    float Gain(std::string_view group) const;

    static float DecibelsToGain(float decibels);

    // Called after every change of a volume; the audio system re-applies channel volumes.
    void SetChangeListener(std::function<void()> listener) { _changed = std::move(listener); }

private:
    struct Group {
        std::string parent;
        float decibels = 0;
    };

    std::map<std::string, Group, std::less<>> _groups;
    std::map<std::string, std::string, std::less<>> _parameters;  // parameter -> group
    std::function<void()> _changed;
};

}  // namespace Korvel::Engine
