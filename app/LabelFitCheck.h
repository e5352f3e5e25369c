#pragma once

#include "engine/objects/Component.h"

#include <set>
#include <string>
#include <vector>

namespace Korvel::App {

// For a bot's run, on every scene: every half second, each label shown (single-line, wrapped or
// auto-sized) must lie within its control, by layout metrics rather than pixels. An overflow is logged
// once per label and text as an error ("[Invariants] ..."), after it held for two checks in a row: a
// layout may settle a frame after a window or a language changes.
class LabelFitCheck : public Engine::Component {
public:
    static constexpr long CHECK_FRAMES = 30;

    // The labels shown now that spill out of their controls, one text each.
    static std::vector<std::string> Faults();

protected:
    void LateUpdate() override;

private:
    std::vector<std::string> _previous;
    std::set<std::string> _logged;
    long _frame = 0;
};

}  // namespace Korvel::App
