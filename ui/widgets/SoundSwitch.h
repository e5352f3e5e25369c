#pragma once

#include "engine/math/Vector2.h"
#include "ui/widgets/ScreenStyle.h"

#include <string>
#include <string_view>

namespace Korvel::Core {
class AudioMixerVolumeController;
}
namespace Korvel::Engine {
class Toggle;
class Transform;
}  // namespace Korvel::Engine

namespace Korvel::UI::Widgets {

// An on/off pill for a volume controller (the effects or the music): its emoji and label show the
// state, the toggle mutes and unmutes the controller (ToggleMute), on means sound.
struct SoundSwitch {
    struct Look {
        std::string_view onTerm;
        std::string_view offTerm;
        std::string_view onEmoji;
        std::string_view offEmoji;
    };
    static constexpr Look EFFECTS{"sound_on", "sound_off", "🔊", "🔇"};
    static constexpr Look MUSIC{"music_on", "music_off", "🎵", "🔕"};

    static Engine::Toggle& Build(Engine::Transform& parent, std::string name, const Look& look,
                                 Core::AudioMixerVolumeController& controller,
                                 const ScreenStyle::ButtonColours& colours, Engine::Vector2 anchor,
                                 Engine::Vector2 position, Engine::Vector2 size);
};

}  // namespace Korvel::UI::Widgets
