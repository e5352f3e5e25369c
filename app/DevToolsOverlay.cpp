#include "app/DevToolsOverlay.h"

#include "app/SceneKit.h"
#include "core/development/FpsViewer.h"
#include "core/development/UILog.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korvel::App {
namespace {

// Above the game's popups and the ads simulator's screen.
constexpr int SORTING_ORDER = 2000;
constexpr Engine::Color FPS_COLOR{0.55f, 1, 0.55f, 1};
constexpr Engine::Color LOG_COLOR{1, 1, 1, 0.85f};

}  // namespace

DevToolsOverlay& DevToolsOverlay::Create() {
    if (auto* existing = Engine::Object::FindObjectOfType<DevToolsOverlay>())
        return *existing;
    Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(OBJECT_NAME);
    Engine::Object::DontDestroyOnLoad(object);
    return object.AddComponent<DevToolsOverlay>();
}

void DevToolsOverlay::SetText(std::string text) {
    // Keeps the newest lines; a break at the very end closes the last line.
    std::size_t start = text.size();
    for (std::size_t lines = 0; start > 0; --start)
        if (text[start - 1] == '\n' && start != text.size() && ++lines == LOG_LINES)
            break;
    text.erase(0, start);
    _shown = std::move(text);
    if (_log)
        _log->SetText(_shown);
}

void DevToolsOverlay::Awake() {
    auto& canvas = static_cast<Engine::RectTransform&>(GameObject().Transform());
    Engine::Canvas& layer = GameObject().AddComponent<Engine::Canvas>();
    layer.SetSortingOrder(SORTING_ORDER);
    layer.SetMatchWidthOrHeight(1);

    Engine::Text& fps = SceneKit::MakeText(canvas, "FPS", {0, 1}, {0.6f, 0.97f}, 26, "", FPS_COLOR);
    fps.SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Top);
    auto& viewer = GameObject().AddComponent<Core::FpsViewer>();
    _fps = viewer.update.AddListener([&fps](const std::string& text) { fps.SetText(text); });

    _log = &SceneKit::MakeText(canvas, "UI Log", {0.02f, 0.01f}, {0.98f, 0.25f}, 20, "", LOG_COLOR);
    _log->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Bottom);
    _log->SetWrap(true);
    GameObject().AddComponent<Core::UILog>(this);
}

}  // namespace Korvel::App
