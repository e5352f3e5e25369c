/*
 * Drives a popup through opening and closing and checks the sounds, events and clips that go with
 * each step. The fixture builds one popup with two sound sources and logs its show and hide events
 * in the order they arrive. The tests step no frame, so what they check must happen within the
 * calls to ShowPopup and ClosePopup themselves.
 */
#include "ui/popups/BasePopup.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/AnimationPlayer.h"
#include "ui/UiTestSupport.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/SoundSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::UI::Popup {
namespace {

class BasePopupTest : public ::testing::Test {
protected:
    BasePopupTest() {
        Engine::GameObject& object = Engine::GameObject::Create("Popup");
        popup = &object.AddComponent<BasePopup>();
        showSound = &object.AddComponent<Widgets::SoundSource>(audio, sounds.Get("popup_show"));
        closeSound = &object.AddComponent<Widgets::SoundSource>(audio, sounds.Get("popup_close"));
        popup->SetShowAudioSource(showSound);
        popup->SetCloseAudioSource(closeSound);
        shows = popup->Show.AddListener([this] { log.push_back("show"); });
        hides = popup->Hide.AddListener([this] { log.push_back("hide"); });
    }

    Engine::SoundLibrary sounds;
    // Declared before the loop, so the audio system is destroyed after the runtime.
    Engine::AudioSystem audio{std::make_unique<Engine::SilentAudioBackend>()};
    Testing::HeadlessLoop loop;
    BasePopup* popup = nullptr;
    Widgets::SoundSource* showSound = nullptr;
    Widgets::SoundSource* closeSound = nullptr;
    std::vector<std::string> log;
    Engine::Connection shows, hides;
    float value = 0;
};

TEST_F(BasePopupTest, ShowingAndClosingPlayTheirSoundsEventsAndClips) {
    auto& animation = popup->GameObject().AddComponent<Engine::AnimationPlayer>();
    // A clip is registered as a factory that builds its sequence when called. Both clips tween the
    // same field, since only which clip plays is checked.
    for (const char* clip : {"appear", "vanish"})
        animation.AddClip(
            clip, [this] { return Engine::Sequence::Create().Append(Engine::Tweens::Float(value, 1, 1)); });
    popup->SetAnimation(&animation);
    popup->SetShowAnimationName("appear");
    popup->SetCloseAnimationName("vanish");

    popup->ShowPopup();
    EXPECT_TRUE(showSound->IsPlaying());
    EXPECT_TRUE(animation.IsPlaying("appear"));
    // Closing comes with no frame stepped since the show, so the show clip has not moved on, and
    // the hide event must still follow at once.
    popup->ClosePopup();
    EXPECT_TRUE(closeSound->IsPlaying());
    EXPECT_TRUE(animation.IsPlaying("vanish"));
    EXPECT_EQ((std::vector<std::string>{"show", "hide"}), log);
}

// The fixture adds no animation player, so the events must not depend on a clip to start or
// finish.
TEST_F(BasePopupTest, WithoutAPlayerThePopupStillRaisesItsEvents) {
    popup->ShowPopup();
    popup->ClosePopup();
    EXPECT_EQ((std::vector<std::string>{"show", "hide"}), log);
}

TEST_F(BasePopupTest, TheScreensGiveAPopupTheGamesSounds) {
    BasePopup& other = Engine::GameObject::Create("Other").AddComponent<BasePopup>();
    PopupView::AddSounds(other, audio, sounds, "victory");
    other.ShowPopup();
    // The order matters: the show sound comes first and the close sound second. The size check
    // stops the test before either index is used on a shorter list.
    auto playing = other.GameObject().GetComponents<Widgets::SoundSource>();
    ASSERT_EQ(2u, playing.size());
    EXPECT_TRUE(playing[0]->IsPlaying());
    EXPECT_FALSE(playing[1]->IsPlaying());
    other.ClosePopup();
    EXPECT_TRUE(playing[1]->IsPlaying());
}

}  // namespace
}  // namespace Korvel::UI::Popup
