/*
 * Tests voices, mixer gains, resets and device opening on a silent backend, on SDL_mixer with
 * SDL's dummy driver, and on a device whose opening the test controls. Play returns a voice id, or
 * 0 when it is refused, and the tests move time on with Update and ask about the voice by that id.
 * The fixture opens a system for each case and Reopen replaces it when other settings are needed.
 * SDL takes its driver name from the environment, so that variable has to be set before a system
 * opens the device. The background tests check what happens before, during and after a slow
 * opening.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <future>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace Korvel::Engine {
namespace {

// Seconds passed to each Update. It has to match the 10 ms sleep in Frame, or the system's time
// and the device's would drift apart.
constexpr float FRAME = 0.01f;

// Makes a quiet 440 Hz mono sine. The length is cut to whole samples: 0.1 seconds give 4410 of
// them, a number the clip lifetime test relies on.
std::shared_ptr<const AudioClip> Tone(float seconds, std::string name = "tone") {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 44100));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            0.1f * static_cast<float>(std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / 44100));
    }
    return std::make_shared<AudioClip>(std::move(name), 1, 44100, std::move(samples));
}

// Sets an environment variable for the lifetime of the guard and restores the old value after.
class EnvGuard {
public:
    EnvGuard(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied before setenv runs, since that call may change the storage that getenv points
            // into.
            _old = old;
        }
        setenv(name, value, 1);
    }
    ~EnvGuard() {
        if (_old) {
            setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }

private:
    std::string _name;
    // Empty when the variable was not set before, in which case the destructor removes it. An old
    // value that was an empty string is put back as such.
    std::optional<std::string> _old;
};

enum class Backend { Silent, SdlDummy, SdlDummyInBackground };

// Runs each case on the silent backend and on SDL_mixer's dummy driver, which plays in real time
// (skipped when that driver cannot be opened), opened at once and in the background.
class AudioSystemTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        Reopen({});
        // Reopen leaves no system when the dummy driver could not be opened, and the case is then
        // skipped.
        if (!_system) {
            GTEST_SKIP() << "SDL dummy audio driver is not available";
        }
    }

    void Reopen(const AudioConfiguration& configuration) {
        // The old system has to go before the new one is built, because only one SDL device can be
        // open at a time. Assigning the new system directly would build it while the old one still
        // held the device, and it would fall back to silence.
        _system.reset();
        if (GetParam() == Backend::Silent) {
            _system = std::make_unique<AudioSystem>(std::make_unique<SilentAudioBackend>(), configuration);
            return;
        }
        _system = std::make_unique<AudioSystem>(std::make_unique<SdlMixerBackend>(), configuration,
                                                GetParam() == Backend::SdlDummy ? AudioOpening::Now
                                                                                : AudioOpening::InBackground);
        // An SDL backend that reports silence means that the device failed to open. Going on would
        // only test the silent backend again.
        if (_system->IsSilent()) {
            _system.reset();
        }
    }

    // Frames of 10 ms; on the real device each frame also takes 10 ms, since sound plays in real time.
    void Step(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) {
            Frame();
        }
    }

    // Checks before each frame and once more after the last, so a condition met by the final
    // Update still counts. The limit is in frame time, while the real time on a slow machine can
    // be longer.
    bool StepUntil(const std::function<bool()>& done, float maxSeconds) {
        for (float t = 0; t < maxSeconds; t += FRAME) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }

    void Frame() {
        if (GetParam() != Backend::Silent) {
            // Sleeps before the Update, so that the Update sees what the device finished in the
            // meantime. The silent backend needs no sleep, since it moves only by the time it is
            // given.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        _system->Update(FRAME);
    }

    // Declared before the system, so the variable is set before SetUp opens a device and restored
    // only after the system has been destroyed.
    EnvGuard _driver{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<AudioSystem> _system;
};

TEST_P(AudioSystemTest, VoicePlaysUntilItsEnd) {
    VoiceId voice = _system->Play(Tone(0.5f));
    ASSERT_NE(0u, voice);
    EXPECT_TRUE(_system->IsPlaying(voice));
    Step(0.05f);
    EXPECT_TRUE(_system->IsPlaying(voice));
    EXPECT_TRUE(StepUntil([&] { return !_system->IsPlaying(voice); }, 2.0f));
    // A voice that has ended is neither playing nor paused.
    EXPECT_FALSE(_system->IsPaused(voice));
}

TEST_P(AudioSystemTest, PausedVoiceHoldsItsPlaceUntilResumed) {
    VoiceId voice = _system->Play(Tone(0.1f));
    _system->Pause(voice);
    EXPECT_FALSE(_system->IsPlaying(voice));
    EXPECT_TRUE(_system->IsPaused(voice));
    // Three times the length of the clip, so a pause that let the sound run on would have ended it
    // by now.
    Step(0.3f);
    EXPECT_TRUE(_system->IsPaused(voice));
    _system->Resume(voice);
    EXPECT_TRUE(_system->IsPlaying(voice));
    // Both states are checked because a paused voice is not playing either; only both being false
    // means that the clip has ended.
    EXPECT_TRUE(StepUntil([&] { return !_system->IsPlaying(voice) && !_system->IsPaused(voice); }, 2.0f));
}

TEST_P(AudioSystemTest, StoppedVoiceFreesItsChannelWithoutEndingTheNextSound) {
    // With a single voice the second sound has to take over the channel of the first.
    Reopen({.voiceCount = 1});
    VoiceId first = _system->Play(Tone(5));
    _system->Stop(first);
    EXPECT_FALSE(_system->IsPlaying(first));
    VoiceId second = _system->Play(Tone(5));
    ASSERT_NE(0u, second);
    // Runs some frames so that a late finish report for the stopped sound would arrive here. It
    // must not end the voice that now has the channel.
    Step(0.2f);
    EXPECT_TRUE(_system->IsPlaying(second));
    // The old id stays dead although its channel is in use again, so a voice id is not just a
    // channel number.
    EXPECT_FALSE(_system->IsPlaying(first));
}

TEST_P(AudioSystemTest, LoopingVoicePlaysOnUntilStopped) {
    VoiceId voice = _system->Play(Tone(0.1f), {.loop = true});
    // More than three passes of the 0.1 second clip.
    Step(0.35f);
    EXPECT_TRUE(_system->IsPlaying(voice));
    _system->Stop(voice);
    EXPECT_FALSE(_system->IsPlaying(voice));
}

TEST_P(AudioSystemTest, NoFreeVoiceRefusesThePlayUntilOneEnds) {
    Reopen({.voiceCount = 2});
    // The long clip first: making its device copy takes a while, and the short one must not end meanwhile.
    _system->Play(Tone(5));
    VoiceId shortVoice = _system->Play(Tone(0.3f));
    LogCapture capture;
    // Both voices are taken. The play is refused with the id 0 and a warning, and neither running
    // sound is cut off to make room.
    EXPECT_EQ(0u, _system->Play(Tone(5, "third")));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'third' is not played"));
    ASSERT_TRUE(StepUntil([&] { return !_system->IsPlaying(shortVoice); }, 2.0f));
    EXPECT_NE(0u, _system->Play(Tone(5)));
}

TEST_P(AudioSystemTest, MixerDecibelsSetTheGainOfTheGroupsVoices) {
    const float tolerance = 1.0f / 128;  // SDL_mixer's volume steps
    // No group is named, yet the voice follows EffectsVolume below, so Effects is where a voice
    // goes by default.
    VoiceId effect = _system->Play(Tone(5), {.volume = 0.5f});
    EXPECT_NEAR(0.5f, _system->OutputGain(effect), tolerance);

    ASSERT_TRUE(_system->Mixer().SetFloat("EffectsVolume", -80));  // muted
    EXPECT_EQ(0.0f, _system->OutputGain(effect));
    // A voice started while its group is muted has to begin with the group's gain and not only
    // pick it up at the next change.
    VoiceId later = _system->Play(Tone(5));
    EXPECT_EQ(0.0f, _system->OutputGain(later));

    ASSERT_TRUE(_system->Mixer().SetFloat("EffectsVolume", 0));
    // Unmuting brings back the voice's own 0.5, which the mixer keeps apart from the group's gain.
    EXPECT_NEAR(0.5f, _system->OutputGain(effect), tolerance);
    _system->SetVolume(effect, 0.25f);
    EXPECT_NEAR(0.25f, _system->OutputGain(effect), tolerance);

    ASSERT_TRUE(_system->Mixer().SetFloat("MasterVolume", -6.0206f));
    // The voice's 0.25 times the master's 0.5, with Effects at 0 dB adding nothing.
    EXPECT_NEAR(0.125f, _system->OutputGain(effect), tolerance);
    // A boost cannot go past full volume.
    ASSERT_TRUE(_system->Mixer().SetFloat("MasterVolume", 20));
    EXPECT_NEAR(1.0f, _system->OutputGain(later), tolerance);
}

TEST_P(AudioSystemTest, ResetReopensWithTheSettingsAndKeepsClips) {
    auto clip = Tone(0.1f);
    // Looped, so that only the reset can have ended it by the time it is checked.
    VoiceId before = _system->Play(clip, {.loop = true});
    AudioConfiguration changed{
        .sampleRate = 22050, .speakerMode = AudioSpeakerMode::Mono, .dspBufferSize = 256, .voiceCount = 8};
    ASSERT_TRUE(_system->Reset(changed));
    EXPECT_EQ(changed, _system->GetConfiguration());
    EXPECT_FALSE(_system->IsPlaying(before));

    // Plays the same clip object on a device that now has another sample rate and channel count
    // than the one it was first played on.
    VoiceId after = _system->Play(clip);
    ASSERT_NE(0u, after);
    EXPECT_TRUE(_system->IsPlaying(after));
    EXPECT_TRUE(StepUntil([&] { return !_system->IsPlaying(after); }, 2.0f));
}

TEST_P(AudioSystemTest, ResetWithBadSettingsChangesNothing) {
    AudioConfiguration original = _system->GetConfiguration();
    VoiceId voice = _system->Play(Tone(5));
    LogCapture capture;
    // The settings have to be checked before the running device is touched, since the voice must
    // still be playing afterwards.
    EXPECT_FALSE(_system->Reset({.dspBufferSize = 0}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "DSP buffer size 0"));
    EXPECT_EQ(original, _system->GetConfiguration());
    EXPECT_TRUE(_system->IsPlaying(voice));
}

TEST_P(AudioSystemTest, PlaybackHandleDrivesItsVoiceAndStopsItWhenDestroyed) {
    // A single voice makes a leak visible: if a restart or the destructor kept the old voice, the
    // next Play would be refused.
    Reopen({.voiceCount = 1});
    auto playback = std::make_unique<AudioPlayback>(*_system);
    // Without a clip this does nothing and does not fail.
    playback->Play();  // no clip yet
    EXPECT_FALSE(playback->IsPlaying());

    playback->SetClip(Tone(5));
    playback->SetVolume(0.5f);
    playback->Play();
    EXPECT_TRUE(playback->IsPlaying());
    playback->Pause();
    EXPECT_TRUE(playback->IsPaused());
    playback->Resume();
    EXPECT_TRUE(playback->IsPlaying());
    playback->Play();  // restarts on the single voice
    EXPECT_TRUE(playback->IsPlaying());
    playback->Stop();
    EXPECT_FALSE(playback->IsPlaying());

    playback->Play();
    playback.reset();
    // The only voice is free again.
    EXPECT_NE(0u, _system->Play(Tone(5)));
}

TEST_P(AudioSystemTest, ClipOutlivesTheSystemThatPlayedIt) {
    auto clip = Tone(0.1f);
    _system->Play(clip);
    Reopen({});
    // The clip was already played by a system that is now gone, so nothing kept from that system
    // may be used for it here.
    VoiceId voice = _system->Play(clip);
    EXPECT_TRUE(_system->IsPlaying(voice));
    _system.reset();
    // 0.1 seconds at 44100 Hz; the samples are intact after both systems have been destroyed.
    EXPECT_EQ(4410u, clip->Frames());
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioSystemTest,
                         ::testing::Values(Backend::Silent, Backend::SdlDummy, Backend::SdlDummyInBackground),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Backend::Silent:
                                     return "Silent";
                                 case Backend::SdlDummy:
                                     return "SdlDummy";
                                 default:
                                     return "SdlDummyInBackground";
                             }
                         });

// A device whose opening takes until the test lets it finish, like a sound server slow to answer; it
// plays silently and notes any call that comes before its Open returned.
class SlowDevice final : public IAudioBackend {
public:
    // Owned by the test, because the audio system owns the device and may destroy it before the
    // test reads the results. The flags are atomic as Open runs on another thread in background
    // opening.
    struct Record {
        std::promise<void> release;
        std::atomic<bool> opening{false};
        std::atomic<bool> opened{false};
        std::atomic<bool> calledBeforeOpen{false};
        std::atomic<bool> closedAfterOpen{false};
        // Not atomic, so it has to be set before the system is created.
        bool fail = false;
    };

    // A promise hands out its future only once, so a Record can serve just one device.
    explicit SlowDevice(Record& record) : _record(record), _released(record.release.get_future()) {}

    std::string Name() const override { return "slow"; }
    bool IsSilent() const override { return Check(false); }
    bool Open(const AudioConfiguration& configuration) override {
        _record.opening = true;
        // Blocks until the test fulfils the promise. If that has happened already, it goes
        // straight on.
        _released.wait();
        _record.opened = true;
        _lastError = "no answer";
        return !_record.fail && _inner.Open(configuration);
    }
    void Close() override {
        // Keeps whether Open had got past its wait when the device was closed. A Close that came
        // too early would leave false here.
        _record.closedAfterOpen = _record.opened.load();
        _inner.Close();
    }
    // Name and LastError skip the check, so asking for them during the opening is not counted as
    // an early call.
    const std::string& LastError() const override { return _lastError; }
    AudioConfiguration Configuration() const override { return Check(_inner.Configuration()); }
    bool Play(int channel, const AudioClip& clip, bool loop) override {
        return Check(_inner.Play(channel, clip, loop));
    }
    // Calls without a result pass an argument through Check, which notes an early call before the
    // inner backend is reached.
    void Pause(int channel) override { _inner.Pause(Check(channel)); }
    void Resume(int channel) override { _inner.Resume(Check(channel)); }
    void Halt(int channel) override { _inner.Halt(Check(channel)); }
    void SetVolume(int channel, float gain) override { _inner.SetVolume(Check(channel), gain); }
    float Volume(int channel) const override { return Check(_inner.Volume(channel)); }
    void Advance(float deltaSeconds) override { _inner.Advance(Check(deltaSeconds)); }
    std::vector<int> TakeFinishedChannels() override { return Check(_inner.TakeFinishedChannels()); }

private:
    // Hands the value back unchanged, so it can wrap a result or an argument. It can be const and
    // still set the flag, as the record is held by reference.
    template <class T>
    T Check(T value) const {
        if (!_record.opened)
            _record.calledBeforeOpen = true;
        return value;
    }

    Record& _record;
    std::shared_future<void> _released;
    SilentAudioBackend _inner;
    std::string _lastError;
};

// Has no time limit: it must wait for a flag that the opening is certain to set, or the test
// hangs.
void WaitUntil(const std::atomic<bool>& flag) {
    while (!flag)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(AudioSystemOpenedInBackground, FramesRunWhileTheDeviceOpensAndTheFirstPlayWaitsForIt) {
    SlowDevice::Record record;
    AudioSystem system(std::make_unique<SlowDevice>(record), {}, AudioOpening::InBackground);
    // From here on the opening is known to be blocked, so the mixer change and the frames below
    // really happen while it is under way. If they reached the device, calledBeforeOpen would be
    // set.
    WaitUntil(record.opening);
    system.Mixer().SetFloat("MusicVolume", -10);
    for (int frame = 0; frame < 3; ++frame)
        system.Update(FRAME);
    // The answer has to come from another thread, because Play blocks this one until the device is
    // open.
    std::thread answer([&record] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        record.release.set_value();
    });
    const VoiceId voice = system.Play(Tone(0.5f));
    answer.join();
    EXPECT_NE(0u, voice);
    EXPECT_TRUE(system.IsPlaying(voice));
    EXPECT_EQ("slow", system.BackendName());
    EXPECT_FALSE(system.IsSilent());
    EXPECT_FALSE(record.calledBeforeOpen);
}

TEST(AudioSystemOpenedInBackground, ADeviceThatFailsToOpenLeavesSilence) {
    SlowDevice::Record record;
    record.fail = true;
    // Released in advance, so the opening fails at once without a helper thread.
    record.release.set_value();
    LogCapture capture;
    AudioSystem system(std::make_unique<SlowDevice>(record), {}, AudioOpening::InBackground);
    WaitUntil(record.opened);
    // The frames find the failed opening without a call to the device.
    for (int frame = 0; frame < 100 && capture.Count("sound is silent") == 0; ++frame) {
        // The opened flag is set shortly before Open returns, so the failure may reach the system
        // a little later. The loop gives it up to 100 short frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        system.Update(FRAME);
    }
    EXPECT_EQ(1u, capture.Count("slow: no answer"));
    EXPECT_TRUE(system.IsSilent());
    const VoiceId voice = system.Play(Tone(0.05f));
    EXPECT_TRUE(system.IsPlaying(voice));
    system.Update(0.1f);
    EXPECT_FALSE(system.IsPlaying(voice));
}

TEST(AudioSystemOpenedInBackground, GoingAwayWhileTheDeviceOpensClosesItOnceOpen) {
    SlowDevice::Record record;
    // Declared outside the block so that it can be joined after the system is gone. The system's
    // destructor needs this thread to release the opening it waits for.
    std::thread answer;
    {
        AudioSystem system(std::make_unique<SlowDevice>(record), {}, AudioOpening::InBackground);
        WaitUntil(record.opening);
        answer = std::thread([&record] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            record.release.set_value();
        });
    }
    answer.join();
    // Closing has to wait for the opening to finish; a system that simply left would leave the
    // device open or close it too early.
    EXPECT_TRUE(record.closedAfterOpen);
    EXPECT_FALSE(record.calledBeforeOpen);
}

TEST(AudioSystem, FallsBackToSilenceWhenTheDeviceCannotOpen) {
    EnvGuard driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture capture;
    AudioSystem system{std::make_unique<SdlMixerBackend>()};
    EXPECT_TRUE(system.IsSilent());
    EXPECT_EQ(1u, capture.Count("sound is silent"));
    VoiceId voice = system.Play(Tone(0.05f));
    EXPECT_TRUE(system.IsPlaying(voice));
    // Voices on the fallback still run out in time, so code waiting for a sound to end does not
    // get stuck.
    system.Update(0.1f);
    EXPECT_FALSE(system.IsPlaying(voice));
}

TEST(AudioSystem, OnlyOneDeviceIsOpenAtATime) {
    EnvGuard driver("SDL_AUDIODRIVER", "dummy");
    AudioSystem first{std::make_unique<SdlMixerBackend>()};
    if (first.IsSilent()) {
        GTEST_SKIP() << "SDL dummy audio driver is not available";
    }
    LogCapture capture;
    AudioSystem second{std::make_unique<SdlMixerBackend>()};
    EXPECT_TRUE(second.IsSilent());
    EXPECT_TRUE(capture.Contains("already open"));
    // The refused second system must not close or disturb the device held by the first.
    EXPECT_FALSE(first.IsSilent());
}

TEST(AudioSystem, BadStartSettingsFallBackToTheDefaults) {
    LogCapture capture;
    AudioSystem system(std::make_unique<SilentAudioBackend>(), {.sampleRate = 1000});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "sample rate 1000"));
    // All settings go back to the defaults, not only the sample rate that was refused.
    EXPECT_EQ(AudioConfiguration{}, system.GetConfiguration());
}

TEST(AudioClip, RejectsMalformedSampleData) {
    EXPECT_THROW(AudioClip("c", 3, 44100, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("c", 1, 0, {}), std::invalid_argument);
    // Three samples cannot be split into whole stereo frames.
    EXPECT_THROW(AudioClip("c", 2, 44100, {0.0f, 0.0f, 0.0f}), std::invalid_argument);
    // 32000 samples in two channels are 16000 frames, which last 2 seconds at 8000 Hz.
    AudioClip stereo("c", 2, 8000, std::vector<float>(16000 * 2));
    EXPECT_EQ(16000u, stereo.Frames());
    EXPECT_FLOAT_EQ(2.0f, stereo.Length());
}

}  // namespace
}  // namespace Korvel::Engine
