/*
 * Stores clip builders by name and turns them into running sequences. Play clears the clip's
 * layer, builds a fresh timeline, links it to the game object and keeps its handle, through which
 * IsPlaying and Stop reach it later.
 */
#include "engine/ui/AnimationPlayer.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/text/Format.h"

namespace Korvel::Engine {

void AnimationPlayer::AddClip(std::string name, ClipBuilder builder, int layer) {
    Clip& clip = _clips[std::move(name)];
    // The old timeline must be killed before the assignment below overwrites the handle, or Stop
    // could no longer reach it.
    clip.running.Kill();
    clip = Clip{std::move(builder), layer, -1, {}};
}

bool AnimationPlayer::HasClip(std::string_view name) const {
    return _clips.find(name) != _clips.end();
}

float AnimationPlayer::Length(std::string_view name) {
    const auto found = _clips.find(name);
    if (found == _clips.end())
        return 0;
    Clip& clip = found->second;
    if (clip.length < 0) {
        // The probe is built only to be measured and is killed at once. The result is cached, so
        // later calls don't run the builder again.
        Sequence probe = clip.builder();
        clip.length = probe.Duration();
        probe.Kill();
    }
    return clip.length;
}

int AnimationPlayer::Layer(std::string_view name) const {
    const auto found = _clips.find(name);
    return found == _clips.end() ? 0 : found->second.layer;
}

Tween AnimationPlayer::Play(std::string_view name) {
    const auto found = _clips.find(name);
    if (found == _clips.end()) {
        Log::Warning(Format("<b>[AnimationPlayer]</b> No clip named '{0}'", name), &GameObject());
        return {};
    }
    if (!GameObject().ActiveInHierarchy())
        return {};
    Clip& clip = found->second;
    // The clip itself is in this layer too, so playing it again restarts it. Killing comes before
    // building, so old and new timelines don't overlap.
    for (auto& [other, running] : _clips) {
        if (running.layer == clip.layer)
            running.running.Kill();
    }
    Sequence timeline = clip.builder();
    timeline.SetLink(GameObject());
    clip.length = timeline.Duration();
    clip.running = timeline;
    return timeline;
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    const auto found = _clips.find(name);
    return found != _clips.end() && found->second.running.IsActive();
}

bool AnimationPlayer::IsPlaying() const {
    for (const auto& [name, clip] : _clips) {
        if (clip.running.IsActive())
            return true;
    }
    return false;
}

void AnimationPlayer::Stop(std::string_view name) {
    const auto found = _clips.find(name);
    if (found != _clips.end())
        found->second.running.Kill();
}

void AnimationPlayer::Stop() {
    for (auto& [name, clip] : _clips)
        clip.running.Kill();
}

// Timelines are linked to the game object, so they could outlive this component if it alone were
// removed.
void AnimationPlayer::OnDestroy() {
    Stop();
}

}  // namespace Korvel::Engine
