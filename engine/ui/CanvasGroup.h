#pragma once

#include "engine/objects/Component.h"
#include "engine/render/IDrawable.h"

namespace Korvel::Engine {

class GameObject;

// Controls a whole UI subtree at once: its opacity (multiplied into every element under it), whether
// its controls take input (Interactable) and whether its elements catch pointers at all
// (BlocksRaycasts; off lets taps through to what lies below). Groups combine with the enclosing ones
// unless IgnoreParentGroups is set. A disabled group has no effect.
class CanvasGroup : public Component, public IDrawable {
public:
    float Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // Whether the groups around an element let its controls take input: walking from the element up,
    // every enabled group met must be interactable; the walk stops after the first level that has a
    // group that is not, or that ignores its parent groups.
    static bool AllowsInteraction(const Engine::GameObject& element);

    void BeginScope(RenderFrame& frame) override;
    void EndScope(RenderFrame& frame) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Korvel::Engine
