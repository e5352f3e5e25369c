/*
 * Tests the volume mixer alone, without an audio device. Groups form a tree, exposed parameters
 * set a group's level in decibels, and Gain gives the linear factor for a group including its
 * parents. Most tests start from the two-level mixer built by the helper and then check
 * conversion, inheritance, refused input or layout errors.
 */
#include "engine/audio/AudioMixer.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace Korvel::Engine {
namespace {

// Order matters: a parent has to exist before its child, and a group before a parameter is exposed
// on it, or the calls throw.
AudioMixer TwoLevelMixer() {
    AudioMixer mixer;
    mixer.AddGroup("Master");
    mixer.AddGroup("Effects", "Master");
    mixer.ExposeParameter("MasterVolume", "Master");
    mixer.ExposeParameter("EffectsVolume", "Effects");
    return mixer;
}

// The gain is 10^(stored / 20), so -20 gives 0.1 and 20 gives 10. The lower end is special: -80
// mutes fully and gives 0, not 0.0001.
struct DecibelCase {
    float set;
    float stored;  // after clamping to -80..+20
    float gain;
};

class AudioMixerDecibels : public ::testing::TestWithParam<DecibelCase> {};

TEST_P(AudioMixerDecibels, StoresClampedValueAndSetsLinearGain) {
    AudioMixer mixer = TwoLevelMixer();
    ASSERT_TRUE(mixer.SetFloat("EffectsVolume", GetParam().set));
    // Lies outside the decibel range, so a GetFloat that writes nothing cannot pass.
    float stored = 1234;
    ASSERT_TRUE(mixer.GetFloat("EffectsVolume", stored));
    EXPECT_FLOAT_EQ(GetParam().stored, stored);
    EXPECT_NEAR(GetParam().gain, mixer.Gain("Effects"), 1e-4);
    EXPECT_FLOAT_EQ(1.0f, mixer.Gain("Master"));
}

INSTANTIATE_TEST_SUITE_P(Table, AudioMixerDecibels,
                         ::testing::Values(DecibelCase{0, 0, 1}, DecibelCase{-6.0206f, -6.0206f, 0.5f},
                                           DecibelCase{-20, -20, 0.1f},
                                           DecibelCase{-79.9f, -79.9f, 1.0116e-4f}, DecibelCase{-80, -80, 0},
                                           DecibelCase{-200, -80, 0}, DecibelCase{20, 20, 10},
                                           DecibelCase{35, 20, 10}));

TEST(AudioMixer, ChildGainIncludesItsParents) {
    AudioMixer mixer = TwoLevelMixer();
    mixer.SetFloat("MasterVolume", -6.0206f);
    mixer.SetFloat("EffectsVolume", -6.0206f);
    // Half for the parent times half for the group itself.
    EXPECT_NEAR(0.25f, mixer.Gain("Effects"), 1e-4);
    mixer.SetFloat("MasterVolume", -80);
    EXPECT_EQ(0.0f, mixer.Gain("Effects"));
}

TEST(AudioMixer, UnknownParameterOrNaNIsRefusedAndChangesNothing) {
    AudioMixer mixer = TwoLevelMixer();
    int changes = 0;
    mixer.SetChangeListener([&] { ++changes; });
    LogCapture capture;
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", -10));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "MusicVolume"));
    EXPECT_FALSE(mixer.SetFloat("EffectsVolume", std::nanf("")));
    // A marker value: a failed read has to leave the caller's variable alone.
    float value = 7;
    EXPECT_FALSE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(7, value);
    EXPECT_EQ(0, changes);
    EXPECT_FLOAT_EQ(1.0f, mixer.Gain("Effects"));
    // An unknown group is silent and does not play at full gain.
    EXPECT_EQ(0.0f, mixer.Gain("Music"));
}

TEST(AudioMixer, BadLayoutIsAProgrammingError) {
    AudioMixer mixer = TwoLevelMixer();
    EXPECT_THROW(mixer.AddGroup("Effects"), std::invalid_argument);
    EXPECT_THROW(mixer.AddGroup("Music", "Nowhere"), std::invalid_argument);
    EXPECT_THROW(mixer.ExposeParameter("EffectsVolume", "Master"), std::invalid_argument);
    // Music still does not exist, because adding it under an unknown parent was refused above.
    EXPECT_THROW(mixer.ExposeParameter("MusicVolume", "Music"), std::invalid_argument);
}

}  // namespace
}  // namespace Korvel::Engine
