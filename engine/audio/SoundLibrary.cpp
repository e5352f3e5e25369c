#include "engine/audio/SoundLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Korvel::Engine {
namespace {

using Recipe = std::shared_ptr<AudioClip> (*)();

struct Entry {
    const char* name;
    Recipe recipe;
};

constexpr Entry RECIPES[] = {
    {"tap", &SoundSynthesizer::Tap},
    {"merge", &SoundSynthesizer::Merge},
    {"merge_fail", &SoundSynthesizer::MergeFail},
    {"victory", &SoundSynthesizer::Victory},
    {"popup_show", &SoundSynthesizer::PopupShow},
    {"popup_close", &SoundSynthesizer::PopupClose},
    {"star", &SoundSynthesizer::Star},
    {"tick", &SoundSynthesizer::Tick},
    {"music", &SoundSynthesizer::Music},
};

}  // namespace

const std::vector<std::string>& SoundLibrary::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Entry& entry : RECIPES) {
            all.emplace_back(entry.name);
        }
        return all;
    }();
    return names;
}

std::shared_ptr<const AudioClip> SoundLibrary::Get(std::string_view name) {
    if (auto found = _clips.find(name); found != _clips.end()) {
        return found->second;
    }
    for (const Entry& entry : RECIPES) {
        if (name == entry.name) {
            return _clips.emplace(entry.name, entry.recipe()).first->second;
        }
    }
    Log::Warning(Format("<b>[SoundLibrary]</b> No sound named '{0}'", name));
    return nullptr;
}

}  // namespace Korvel::Engine
