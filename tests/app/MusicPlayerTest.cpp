#include "app/MusicPlayer.h"

#include "core/components/DpsFix.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/resources/Resources.h"
#include "engine/settings/StoredSettings.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace Korvel::App {
namespace {

// The run's music object, made for a device model over the shipped device list (or another folder's).
class MusicPlayerTest : public ::testing::Test {
protected:
    MusicPlayerTest() { Engine::StoredSettings::Open(_folder.Path()); }
    ~MusicPlayerTest() override {
        Engine::Resources::SetFolder({});
        Engine::StoredSettings::Close();
    }

    Engine::TemporaryFolder _folder{"korvel-music-player"};
    Engine::LogCapture _log;
    Engine::AudioSystem _audio{std::make_unique<Engine::SilentAudioBackend>()};
};

// The shipped list names device families: a model of one gets the small buffer, any other keeps the
// audio as it opened.
TEST_F(MusicPlayerTest, TheBufferFixIsAppliedForAListedModelOnly) {
    const int opened = _audio.GetConfiguration().dspBufferSize;
    const struct {
        const char* model;
        int buffer;
    } cases[] = {{"SM-J700F", 64}, {"Linux PC", opened}, {"Pixel 7", opened}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        _audio.Reset(Engine::AudioConfiguration{});
        Engine::Runtime runtime;  // a fresh run: the player is made anew
        MusicPlayer& player = MusicPlayer::Create(_audio, c.model);
        EXPECT_NE(nullptr, player.GameObject().GetComponent<Core::DpsFix>()) << "placed beside the music";
        EXPECT_EQ(c.buffer, _audio.GetConfiguration().dspBufferSize);
        EXPECT_EQ(c.buffer != opened,
                  _log.Contains("<b>[DpsFix]</b> '" + std::string(c.model) + "' is listed"));
    }
}

TEST_F(MusicPlayerTest, ABadDeviceListIsReportedAndTheAudioStaysAsItIs) {
    const Engine::TemporaryFolder assets{"korvel-music-assets"};
    std::ofstream(assets.Path() / "DpsFix.json") << R"({"dspBufferSize": -8, "deviceModels": "SM-J7"})";
    Engine::Resources::SetFolder(assets.Path());
    const int opened = _audio.GetConfiguration().dspBufferSize;
    Engine::Runtime runtime;
    MusicPlayer& player = MusicPlayer::Create(_audio, "SM-J700F");
    EXPECT_EQ(nullptr, player.GameObject().GetComponent<Core::DpsFix>());
    EXPECT_EQ(opened, _audio.GetConfiguration().dspBufferSize);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "DpsFix.json")) << "the file is named";
    EXPECT_TRUE(_log.Contains("dspBufferSize")) << "and the member";
}

}  // namespace
}  // namespace Korvel::App
