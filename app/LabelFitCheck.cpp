#include "app/LabelFitCheck.h"

#include "app/DevToolsOverlay.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Korvel::App {

namespace {

// Canvas units a single line may pass its rectangle by: the glyphs' side bearings.
constexpr float LINE_SLACK = 2.0f;

// The development tools' read-outs show the newest log lines cut to their band, by design.
bool OnTheDevTools(const Engine::GameObject& object) {
    for (const Engine::GameObject* at = &object; at != nullptr; at = at->Parent())
        if (at->GetComponent<DevToolsOverlay>() != nullptr)
            return true;
    return false;
}

}  // namespace

std::vector<std::string> LabelFitCheck::Faults() {
    std::vector<std::string> faults;
    for (Engine::Text* text : Engine::Object::FindObjectsOfType<Engine::Text>()) {
        if (text->ShownText().empty() || OnTheDevTools(text->GameObject()))
            continue;
        const auto& rect = static_cast<const Engine::RectTransform&>(text->Transform());
        if (rect.Size().x <= 0)
            continue;
        // A fixed single line is held to its width only: its height is the control's design.
        const bool fits = text->Wrap() || text->AutoSize()
                              ? text->ShownFits()
                              : text->PreferredWidth() <= rect.Size().x + LINE_SLACK;
        if (!fits)
            faults.push_back(Engine::Format("label {0} (\"{1}\") does not fit its control",
                                            text->GameObject().Name(), text->ShownText()));
    }
    return faults;
}

void LabelFitCheck::LateUpdate() {
    if (++_frame % CHECK_FRAMES != 0)
        return;
    std::vector<std::string> faults = Faults();
    for (const std::string& fault : faults)
        if (std::find(_previous.begin(), _previous.end(), fault) != _previous.end() &&
            _logged.insert(fault).second)
            Engine::Log::Error(Engine::Format("<b>[Invariants]</b> Frame {0}: {1}", _frame, fault));
    _previous = std::move(faults);
}

}  // namespace Korvel::App
