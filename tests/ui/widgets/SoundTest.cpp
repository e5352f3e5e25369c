/*
 * Checks the sound switch and the clip player against an audio system with a silent backend. The
 * switch is followed through all the places that must agree: the toggle, the controller's mute
 * state, the mixer level and the stored setting. The stored setting is 1 for muted and 0 for
 * audible, the opposite sense of the toggle.
 */
#include "analytics/AnalyticsTestSupport.h"
#include "core/components/AudioMixerVolumeController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/ui/Toggle.h"
#include "ui/ScreenTestScene.h"
#include "ui/UiTestSupport.h"
#include "ui/widgets/SoundSource.h"
#include "ui/widgets/ToggleMute.h"

#include <gtest/gtest.h>

#include <memory>

namespace Korvel::UI::Widgets {
namespace {

using Engine::StoredSettings;

class SoundTest : public ::testing::Test {
protected:
    // The toggle is placed at the point that the test taps later.
    Engine::Toggle& MakeToggle() {
        Engine::Toggle& toggle =
            screen.Panel("Sound", {200, 400}, {120, 120}).GameObject().AddComponent<Engine::Toggle>();
        return toggle;
    }
    float EffectsVolume() const {
        // Starts at a value that is neither of the expected levels, 0 and -80, so a parameter that
        // was not found cannot pass for a correct one.
        float decibels = 1;
        audio.Mixer().GetFloat("EffectsVolume", decibels);
        return decibels;
    }

    Testing::StoredSettingsFolder settings;
    Analytics::TestSupport::RecordedEvents events;
    Engine::AudioSystem audio{std::make_unique<Engine::SilentAudioBackend>()};
    // Declared last and so destroyed first, while the audio system handed to components still
    // exists.
    Testing::ScreenTestScene screen;
};

TEST_F(SoundTest, ToggleShowsTheStoredChoiceAndFlipsTheSound) {
    // Must be stored before the controller is created, which takes its first state from it.
    StoredSettings::SetInt("Volume", 1);  // muted in an earlier run
    auto& controller =
        Engine::GameObject::Create("Mixer").AddComponent<Core::AudioMixerVolumeController>(&audio.Mixer());
    Engine::Toggle& toggle = MakeToggle();
    // The toggle starts in the wrong position, so the check after the frames proves that the
    // widget corrected it.
    toggle.SetIsOnWithoutNotify(true);
    toggle.GameObject().AddComponent<ToggleMute>(&controller, toggle);
    screen.Frames(2);
    EXPECT_FALSE(toggle.IsOn()) << "off while muted";
    EXPECT_TRUE(events.Received().empty()) << "showing the state is not a toggle";

    // The first tap unmutes: the mixer goes to 0 dB and the stored value to 0. The second tap
    // mutes again at -80 dB.
    screen.Tap({200, 400});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FALSE(controller.IsMute());
    EXPECT_EQ(0, EffectsVolume());
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(0, StoredSettings::GetInt("Volume", -1));

    screen.Tap({200, 400});
    EXPECT_TRUE(controller.IsMute());
    EXPECT_EQ(-80, EffectsVolume());
}

TEST_F(SoundTest, SoundSourcePlaysItsClip) {
    Engine::SoundLibrary sounds;
    SoundSource& chime =
        Engine::GameObject::Create("Chime").AddComponent<SoundSource>(audio, sounds.Get("popup_show"));
    chime.Play();
    EXPECT_TRUE(chime.IsPlaying());
    // A source without a clip accepts Play() and simply does not start.
    SoundSource& silent = Engine::GameObject::Create("Silent").AddComponent<SoundSource>(audio, nullptr);
    Engine::LogCapture log;
    silent.Play();
    EXPECT_FALSE(silent.IsPlaying());
}

}  // namespace
}  // namespace Korvel::UI::Widgets
