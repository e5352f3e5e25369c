/*
 * Covers two components: one mutes a mixer parameter, the other resets the audio system with a
 * different buffer size on listed device models. The mute tests follow a toggle to its outputs,
 * which are the product event, the mixer volume, the stored flag and a log line. Their fixture
 * records the events through a static sender that it installs and removes around each test. The
 * reset tests put a counting wrapper beneath the audio system, so that a reset shows as one more
 * Open. Both fixtures hold a Runtime for the game objects that carry the components.
 */
#include "core/components/AudioMixerVolumeController.h"
#include "core/components/DpsFix.h"
#include "core/components/ProductEventHook.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "support/LogCapture.h"
#include "support/StoredSettingsFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Core {
namespace {

using Engine::GameObject;
using Engine::StoredSettings;

// Owns its copy of the name, since the sender gets a string_view that need not stay valid after
// the call.
struct SentEvent {
    std::string name;
    ProductEventHook::Parameters parameters;
};

// The start of the log line; the test appends True or False, so the match covers the logged value
// too.
constexpr const char* MUTE_LINE = "<b>[AudioMixerVolumeController]:</b> Parameter 'EffectsVolume' is mute - ";

class AudioMixerVolumeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer.AddGroup("Effects");
        mixer.ExposeParameter("EffectsVolume", "Effects");
        // The lambda captures this, so the sender must not outlive the fixture; TearDown removes
        // it while sent still exists.
        ProductEventHook::SetSender(
            [this](std::string_view name, const ProductEventHook::Parameters& parameters) {
                sent.push_back({std::string(name), parameters});
            });
    }
    // The sender is this fixture's.
    void TearDown() override { ProductEventHook::SetSender(nullptr); }

    float Volume() const {
        // NaN equals no number, so if GetFloat writes nothing, a comparison with the result fails
        // instead of passing as 0.
        float decibels = std::numeric_limits<float>::quiet_NaN();
        mixer.GetFloat("EffectsVolume", decibels);
        return decibels;
    }

    Engine::StoredSettingsFolder storedSettings{"korvel-volume"};
    Engine::AudioMixer mixer;
    std::vector<SentEvent> sent;
    Engine::LogCapture capture;
    // Declared last and so destroyed first, while the mixer that the components point to still
    // exists.
    Engine::Runtime runtime;
};

TEST_F(AudioMixerVolumeControllerTest, ToggleSendsTheEventSetsTheMixerAndStoresTheFlag) {
    auto& controller = GameObject::Create("Sound").AddComponent<AudioMixerVolumeController>(&mixer);
    // Both cases run on one controller, so the second starts from the muted state the first
    // leaves. The event value is the inverse of the flag: muting sends "0" but stores 1.
    const struct {
        bool mute;
        const char* eventValue;
        float volume;
        int stored;
    } cases[] = {{true, "0", -80, 1}, {false, "1", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mute ? "sound off" : "sound on");
        sent.clear();
        controller.SetIsMute(c.mute);
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ("kv_sound_toggle", sent[0].name);
        EXPECT_EQ((ProductEventHook::Parameters{{"value", c.eventValue}}), sent[0].parameters);
        EXPECT_EQ(c.mute, controller.IsMute());
        EXPECT_EQ(c.volume, Volume());
        // The default of -1 is neither flag value, so a key that was never written cannot pass for
        // 0.
        EXPECT_EQ(c.stored, StoredSettings::GetInt("Volume", -1));
        EXPECT_TRUE(
            capture.Contains(Engine::LogLevel::Info, std::string(MUTE_LINE) + (c.mute ? "True" : "False")));
    }
}

TEST_F(AudioMixerVolumeControllerTest, StoredChoiceIsAppliedWhenCreatedAgain) {
    GameObject::Create("Sound").AddComponent<AudioMixerVolumeController>(&mixer).SetIsMute(true);
    storedSettings.Restart();  // as after a restart
    // Overwrites the -80 left by the first controller, so that the check below shows the new one
    // applying the stored flag.
    mixer.SetFloat("EffectsVolume", 0);
    sent.clear();

    auto& again = GameObject::Create("Sound again").AddComponent<AudioMixerVolumeController>(&mixer);
    EXPECT_TRUE(again.IsMute());
    EXPECT_EQ(-80, Volume());
    EXPECT_TRUE(sent.empty()) << "applying the stored choice is not a toggle";
}

TEST_F(AudioMixerVolumeControllerTest, ConfiguredParameterAndVolumesAreUsed) {
    mixer.ExposeParameter("Quiet", "Effects");
    AudioMixerVolumeController::Settings settings;
    // This is the key the flag is stored under, separate from the mixer parameter: "Music" gets
    // the 1 and the usual key "Volume" stays unwritten.
    settings.properyName = "Music";
    settings.volumeParameterName = "Quiet";
    settings.minVolume = -40;
    settings.maxVolume = 10;
    // Nothing is stored under "Music" yet, so creation alone puts the parameter at maxVolume, 10,
    // before any toggle.
    auto& controller = GameObject::Create("Sound").AddComponent<AudioMixerVolumeController>(&mixer, settings);
    float decibels = 0;
    ASSERT_TRUE(mixer.GetFloat("Quiet", decibels));
    EXPECT_EQ(10, decibels);
    controller.SetIsMute(true);
    ASSERT_TRUE(mixer.GetFloat("Quiet", decibels));
    EXPECT_EQ(-40, decibels);
    EXPECT_EQ(1, StoredSettings::GetInt("Music"));
    EXPECT_FALSE(StoredSettings::HasKey("Volume"));
}

TEST_F(AudioMixerVolumeControllerTest, WithoutAMixerTheChoiceIsStillSentAndStored) {
    // A null mixer is accepted: the toggle then skips the volume and its log line, while the event
    // and the stored flag do not depend on it.
    auto& controller = GameObject::Create("Sound").AddComponent<AudioMixerVolumeController>(nullptr);
    controller.SetIsMute(true);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(1, StoredSettings::GetInt("Volume"));
    EXPECT_FALSE(capture.Contains("[AudioMixerVolumeController]"));
    EXPECT_EQ(0, Volume()) << "the mixer is untouched";
}

TEST_F(AudioMixerVolumeControllerTest, WithoutASenderTheToggleIsLoggedAndStillApplied) {
    // Replaces the sender from SetUp; the checks on volume and flag show that a dropped event does
    // not cut the toggle short.
    ProductEventHook::SetSender(nullptr);
    auto& controller = GameObject::Create("Sound").AddComponent<AudioMixerVolumeController>(&mixer);
    controller.SetIsMute(true);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "'kv_sound_toggle' is dropped"));
    EXPECT_EQ(-80, Volume());
    EXPECT_EQ(1, StoredSettings::GetInt("Volume"));
}

// The silent device, counting how often the audio system opens it.
class CountingBackend final : public Engine::IAudioBackend {
public:
    // The audio system takes ownership of the backend, so the count lives outside it, where the
    // test can read it.
    explicit CountingBackend(int& opens) : _opens(opens) {}
    std::string Name() const override { return "counting"; }
    bool IsSilent() const override { return true; }
    bool Open(const Engine::AudioConfiguration& configuration) override {
        // Counted before forwarding, so an attempt that fails counts as well.
        ++_opens;
        return _device.Open(configuration);
    }
    void Close() override { _device.Close(); }
    const std::string& LastError() const override { return _device.LastError(); }
    Engine::AudioConfiguration Configuration() const override { return _device.Configuration(); }
    bool Play(int channel, const Engine::AudioClip& clip, bool loop) override {
        return _device.Play(channel, clip, loop);
    }
    void Pause(int channel) override { _device.Pause(channel); }
    void Resume(int channel) override { _device.Resume(channel); }
    void Halt(int channel) override { _device.Halt(channel); }
    void SetVolume(int channel, float gain) override { _device.SetVolume(channel, gain); }
    float Volume(int channel) const override { return _device.Volume(channel); }
    void Advance(float deltaSeconds) override { _device.Advance(deltaSeconds); }
    std::vector<int> TakeFinishedChannels() override { return _device.TakeFinishedChannels(); }

private:
    int& _opens;
    Engine::SilentAudioBackend _device;
};

class DpsFixTest : public ::testing::Test {
protected:
    DpsFixTest() : audio(std::make_unique<CountingBackend>(opens)) {}

    // Zero samples are enough, because the tests look at whether a source is playing and not at
    // its sound.
    std::shared_ptr<const Engine::AudioClip> Tone() const {
        return std::make_shared<Engine::AudioClip>("tone", 1, 48000, std::vector<float>(48000, 0.0f));
    }

    // Must stay above audio: members are built in this order and destroyed in reverse, so the
    // counter is set to 0 before the backend can use it and outlives it.
    int opens = 0;
    Engine::AudioSystem audio;
    Engine::Runtime runtime;
};

TEST_F(DpsFixTest, ResetsTheAudioSystemOnceOnListedDevicesOnly) {
    // Entries are matched as case-sensitive parts of "Pixel 7 Pro": "Pixel 7" is contained in it,
    // "pixel 7" is not, and the empty string is contained in every name. One matching entry is
    // enough, so "SM-A" does no harm.
    const struct {
        const char* name;
        std::vector<std::string> models;
        bool fixed;
    } cases[] = {
        {"part of the model name", {"SM-A", "Pixel 7"}, true},
        {"names compare with case", {"pixel 7"}, false},
        {"an empty entry matches every device", {""}, true},
        {"no entries", {}, false},
    };
    const int defaultBuffer = audio.GetConfiguration().dspBufferSize;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the buffer size of 64 that a fixed case leaves behind. The count is sampled
        // afterwards, so that opens caused by this reset are left out.
        audio.Reset(Engine::AudioConfiguration{});
        int opensBefore = opens;
        DpsFix::Settings settings;
        settings.deviceModels = c.models;
        auto& fix = GameObject::Create("Audio").AddComponent<DpsFix>(audio, "Pixel 7 Pro", settings);
        // Adding the component already applies the fix, as the next test shows, so this is a
        // second request. It still returns true on a listed device, but the count of 1 shows that
        // the device is not opened again.
        EXPECT_EQ(c.fixed, fix.ApplyFix());
        EXPECT_EQ(c.fixed ? 1 : 0, opens - opensBefore);
        EXPECT_EQ(c.fixed ? 64 : defaultBuffer, audio.GetConfiguration().dspBufferSize);
        // Taking over the actual buffer size leaves the other fields at their defaults, so one
        // comparison covers all of them.
        Engine::AudioConfiguration expected;
        expected.dspBufferSize = audio.GetConfiguration().dspBufferSize;
        EXPECT_EQ(expected, audio.GetConfiguration()) << "everything else is unchanged";
    }
}

TEST_F(DpsFixTest, HeldSourcePlaysAgainAfterTheReset) {
    for (bool usePause : {true, false}) {
        SCOPED_TRACE(usePause ? "paused meanwhile" : "stopped meanwhile");
        Engine::AudioPlayback music(audio);
        music.SetClip(Tone());
        music.SetLoop(true);
        music.Play();
        Engine::AudioPlayback silent(audio);
        silent.SetClip(Tone());
        DpsFix::Settings settings;
        settings.deviceModels = {"Pixel"};
        settings.usePause = usePause;
        settings.dspBufferSize = 256;
        GameObject& object = GameObject::Create("Audio");
        // The source is playing when the component arrives, so it is held during the reset and
        // started again, whether it was paused or stopped.
        object.AddComponent<DpsFix>(audio, "Pixel 7", settings, &music);
        EXPECT_EQ(256, audio.GetConfiguration().dspBufferSize);
        EXPECT_TRUE(music.IsPlaying());
        // This component holds only the silent source, so nothing restarts the music after the
        // second reset.
        object.AddComponent<DpsFix>(audio, "Pixel 7", settings, &silent);
        EXPECT_FALSE(silent.IsPlaying()) << "a source that was not playing stays quiet";
        EXPECT_FALSE(music.IsPlaying()) << "the second reset stopped every voice";
    }
}

}  // namespace
}  // namespace Korvel::Core
