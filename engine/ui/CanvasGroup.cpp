/*
 * Applies group settings in two separate ways: opacity and raycast blocking are pushed onto the
 * frame while drawing, whereas interactability is found on request by walking up the objects.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/objects/GameObject.h"
#include "engine/render/RenderFrame.h"

#include <algorithm>

namespace Korvel::Engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const Engine::GameObject& element) {
    for (const Engine::GameObject* level = &element; level != nullptr; level = level->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : level->GetComponents<CanvasGroup>()) {
            if (!group->Enabled())
                continue;
            if (!group->_interactable)
                return false;
            // Only noted here, so that the level's remaining groups are still checked and one that
            // isn't interactable can refuse.
            stop = stop || group->_ignoreParentGroups;
        }
        if (stop)
            return true;
    }
    return true;
}

void CanvasGroup::BeginScope(RenderFrame& frame) {
    frame.PushGroup(_alpha, _blocksRaycasts, _ignoreParentGroups);
}

void CanvasGroup::EndScope(RenderFrame& frame) {
    frame.PopGroup();
}

}  // namespace Korvel::Engine
