#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Engine {

class AudioClip;

// The game's sound effects by name ("tap", "merge", "merge_fail", "victory", "popup_show",
// "popup_close", "star", "tick") and the background "music", each synthesised on first request and
// then shared.
class SoundLibrary {
public:
    static const std::vector<std::string>& Names();

    // Null, with a warning, for an unknown name.
    std::shared_ptr<const AudioClip> Get(std::string_view name);

    // For a long clip (the music) that must not hold up a frame: the first call starts its synthesis on a
    // worker thread; null until it is done, then the shared clip, as Get gives it.
    std::shared_ptr<const AudioClip> GetWhenReady(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
    std::map<std::string, std::future<std::shared_ptr<const AudioClip>>, std::less<>> _pending;
};

}  // namespace Korvel::Engine
