#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"

#include <string_view>
#include <vector>

namespace Korvel::Engine {
class TextRenderer;
}

namespace Korvel::Game::Effects {

// Words that pop up over the board and float away: the "+N" a merge scored, the combo word of a quick
// run of merges. Each label is a text with a darker copy behind it, so it reads over cards and
// background alike; a few are made on demand and reused, the oldest giving way first.
class MergeCallouts : public Engine::Component {
public:
    static constexpr int SORTING_ORDER = 40;
    static constexpr std::size_t CAPACITY = 6;

    // Shows the text centred at the position, `height` world units tall; returns its float-away.
    Engine::Tween Show(Engine::Vector3 position, std::string_view text, Engine::Color color, float height);

    // The labels showing now (alpha above zero), for tests and tools.
    std::vector<const Engine::TextRenderer*> Showing() const;

private:
    struct Label {
        Engine::TextRenderer* text = nullptr;
        Engine::TextRenderer* shadow = nullptr;
        Engine::Tween motion;
    };

    Label& Take();

    std::vector<Label> _labels;
    std::size_t _next = 0;
    float _duration = 0.9f;
};

}  // namespace Korvel::Game::Effects
