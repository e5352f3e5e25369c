/*
 * Serves shared clips by name from a fixed table of recipes. A finished clip stays in _clips,
 * while one being made on a worker thread waits in _pending until it is collected. Get blocks
 * until it has the clip; GetWhenReady starts the work, is polled, and leaves the collecting to
 * Get. The maps have no lock, so calls belong on one thread; the worker runs just the recipe and
 * touches neither map.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <chrono>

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

const Entry* FindRecipe(std::string_view name) {
    for (const Entry& entry : RECIPES) {
        if (name == entry.name) {
            return &entry;
        }
    }
    Log::Warning(Format("<b>[SoundLibrary]</b> No sound named '{0}'", name));
    return nullptr;
}

// Converts the result to a pointer to const, so that the future from std::async has the type
// _pending stores.
std::shared_ptr<const AudioClip> Synthesise(Recipe recipe) {
    return recipe();
}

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
    // Waits for a synthesis already under way instead of making the clip twice. A future can be
    // read once, so its entry is erased and the clip moves to _clips.
    if (auto pending = _pending.find(name); pending != _pending.end()) {
        auto clip = pending->second.get();
        _pending.erase(pending);
        return _clips.emplace(std::string(name), std::move(clip)).first->second;
    }
    const Entry* entry = FindRecipe(name);
    if (entry == nullptr) {
        return nullptr;
    }
    return _clips.emplace(entry->name, entry->recipe()).first->second;
}

std::shared_ptr<const AudioClip> SoundLibrary::GetWhenReady(std::string_view name) {
    if (auto found = _clips.find(name); found != _clips.end()) {
        return found->second;
    }
    auto pending = _pending.find(name);
    if (pending == _pending.end()) {
        const Entry* entry = FindRecipe(name);
        if (entry == nullptr) {
            return nullptr;
        }
        // The recipes depend on nothing but their own constants, so one may run beside the frame loop.
        _pending.emplace(entry->name, std::async(std::launch::async, &Synthesise, entry->recipe));
        return nullptr;
    }
    // A zero wait asks for the state without blocking the frame.
    if (pending->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return nullptr;
    }
    return Get(name);
}

}  // namespace Korvel::Engine
