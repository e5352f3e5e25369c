/*
 * Shows floating words from a small ring of reusable labels. Show takes a label, stops its earlier
 * motion, resets text, colours and transform, and starts one sequence that drives them all. Each
 * label is a parent object with two text children, so moving or scaling the parent carries the
 * text and its shadow together. A text's alpha doubles as the sign that its label is in use, which
 * is what Showing reads.
 */
#include "game/effects/MergeCallouts.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/TextRenderer.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"

#include <string>

namespace Korvel::Game::Effects {
namespace {

// Text is painted at this size and scaled to the height asked for.
constexpr int FONT_PIXELS = 64;
const Engine::Color SHADOW{0.05f, 0.04f, 0.12f, 0.75f};

Engine::TextRenderer& MakeText(Engine::Transform& parent, const char* name, int order) {
    Engine::GameObject& object = Engine::GameObject::Create(name, &parent);
    auto& text = object.AddComponent<Engine::TextRenderer>();
    text.SetFontSize(FONT_PIXELS);
    text.SetFont("DejaVuSans-Bold");
    text.SetSortingOrder(order);
    text.SetAlignment(Engine::HorizontalAlignment::Center);
    // Clear until Show sets a colour, so a new label is neither seen nor counted by Showing.
    text.SetColor(Engine::Color::Clear());
    return text;
}

}  // namespace

MergeCallouts::Label& MergeCallouts::Take() {
    // New labels are made until there are six; after that _next walks the ring, so the seventh
    // call takes label 0 and the eighth label 1, even if still on screen. The reference returned
    // holds only until the next Take, as push_back may move the labels.
    if (_labels.size() < CAPACITY) {
        Engine::GameObject& object = Engine::GameObject::Create("Callout", &Transform());
        Label label;
        label.shadow = &MakeText(object.Transform(), "Shadow", SORTING_ORDER);
        label.text = &MakeText(object.Transform(), "Text", SORTING_ORDER + 1);
        _labels.push_back(label);
        return _labels.back();
    }
    Label& label = _labels[_next];
    _next = (_next + 1) % _labels.size();
    return label;
}

Engine::Tween MergeCallouts::Show(Engine::Vector3 position, std::string_view text, Engine::Color color,
                                  float height) {
    Label& label = Take();
    // Stopped before anything is reset, or the old motion would go on moving and fading the reused
    // label.
    label.motion.Kill();
    Engine::Transform& object = *label.text->Transform().Parent();
    for (Engine::TextRenderer* part : {label.shadow, label.text}) {
        part->SetText(text);
        // Turns the font size into world height: for 0.5 units, 64 / 0.5 = 128 pixels per unit.
        part->SetPixelsPerUnit(FONT_PIXELS / height);
    }
    label.text->SetColor(color);
    label.shadow->SetColor(SHADOW);
    label.shadow->Transform().SetLocalPosition({height * 0.05f, -height * 0.06f, 0});
    object.SetPosition(position);
    object.SetLocalScale(Engine::Vector3::One() * 0.6f);
    // It pops to full size, rises, and fades in the second half of its time.
    Engine::Sequence motion = Engine::Sequence::Create();
    // With a duration of 0.9 s the pop ends at 0.2 s, the rise lasts throughout, and both fades
    // run from 0.45 to 0.9 s.
    motion.Insert(0, Engine::Tweens::Scale(object, 1.0f, 0.2f).SetEase(Engine::Ease::OutBack));
    motion.Insert(0, Engine::Tweens::Move(object, position + Engine::Vector3{0, height * 1.2f, 0}, _duration)
                         .SetEase(Engine::Ease::OutCubic));
    motion.Insert(_duration / 2, Engine::Tweens::Fade(*label.text, 0, _duration / 2));
    motion.Insert(_duration / 2, Engine::Tweens::Fade(*label.shadow, 0, _duration / 2));
    label.motion = motion.SetLink(GameObject());
    return label.motion;
}

std::vector<const Engine::TextRenderer*> MergeCallouts::Showing() const {
    std::vector<const Engine::TextRenderer*> showing;
    for (const Label& label : _labels)
        if (label.text->GetColor().a > 0)
            showing.push_back(label.text);
    return showing;
}

}  // namespace Korvel::Game::Effects
