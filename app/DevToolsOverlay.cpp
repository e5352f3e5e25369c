#include "app/DevToolsOverlay.h"

#include "app/SceneKit.h"
#include "core/development/FpsViewer.h"
#include "core/development/UILog.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Korvel::App {
namespace {

// Above the game's popups and the ads simulator's screen.
constexpr int SORTING_ORDER = 2000;
constexpr Engine::Color FPS_COLOR{0.55f, 1, 0.55f, 1};
constexpr Engine::Color LOG_COLOR{1, 1, 1, 0.9f};
constexpr Engine::Color BAND_COLOR{0, 0, 0, 0.45f};
constexpr float LOG_HEIGHT = 170;
// Legible, and a still screen is redrawn once a second for it rather than every frame.
constexpr float FPS_INTERVAL = 1.0f;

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

    // Each read-out on a dark band of its own, legible over any screen, and never in the way of a tap.
    Engine::GameObject& fpsBand = SceneKit::MakeRect(canvas, "FPS Band", {0, 1}, {1, 1});
    static_cast<Engine::RectTransform&>(fpsBand.Transform()).SetSizeDelta({0, 34});
    static_cast<Engine::RectTransform&>(fpsBand.Transform()).SetAnchoredPosition({0, -17});
    fpsBand.AddComponent<Engine::UiImage>().SetColor(BAND_COLOR);
    fpsBand.GetComponent<Engine::UiImage>()->SetRaycastTarget(false);
    Engine::Text& fps = SceneKit::MakeText(fpsBand.Transform(), "FPS", {0, 0}, {1, 1}, 24, "", FPS_COLOR);
    auto& viewer = GameObject().AddComponent<Core::FpsViewer>();
    viewer.SetInterval(FPS_INTERVAL);
    _fps = viewer.update.AddListener([&fps](const std::string& text) { fps.SetText(text); });

    // Along the bottom edge, thin and see-through: the controls there stay visible and tappable.
    Engine::GameObject& logBand = SceneKit::MakeRect(canvas, "UI Log Band", {0, 0}, {1, 0});
    static_cast<Engine::RectTransform&>(logBand.Transform()).SetSizeDelta({0, LOG_HEIGHT});
    static_cast<Engine::RectTransform&>(logBand.Transform()).SetAnchoredPosition({0, LOG_HEIGHT / 2});
    logBand.AddComponent<Engine::UiImage>().SetColor(BAND_COLOR);
    logBand.GetComponent<Engine::UiImage>()->SetRaycastTarget(false);
    _log =
        &SceneKit::MakeText(logBand.Transform(), "UI Log", {0.02f, 0.03f}, {0.98f, 0.97f}, 20, "", LOG_COLOR);
    _log->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Bottom);
    _log->SetWrap(true);
    GameObject().AddComponent<Core::UILog>(this);
}

}  // namespace Korvel::App
