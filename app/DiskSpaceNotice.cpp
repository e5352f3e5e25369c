/*
 * Builds a hidden strip on a canvas and shows it when the stored settings report writes that did
 * not reach the file. Build adds the component to the canvas, and its Update then polls the
 * settings and times the hiding. The shown-once flag belongs to the world, while the hiding time
 * belongs to each component.
 */
#include "app/DiskSpaceNotice.h"

#include "app/SceneKit.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Korvel::App {
namespace {

constexpr int FONT_SIZE = 34;
constexpr float HEIGHT = 0.06f;  // of the canvas
constexpr float WIDTH = 1000;    // canvas units
constexpr Engine::Color BACKING{0.08f, 0.05f, 0.18f, 0.85f};

double Now() {
    return Engine::Runtime::Current().Clock().realtimeSinceStartup;
}

}  // namespace

void DiskSpaceNotice::Build(Engine::RectTransform& canvas, float bottom) {
    // A strip of the phone screen's width, centred, so that a wide window does not stretch it.
    Engine::GameObject& notice =
        SceneKit::MakeRect(canvas, "Disk Space Notice", {0.5f, bottom}, {0.5f, bottom + HEIGHT});
    // Both horizontal anchors are 0.5, so the width comes from here alone; the height comes from
    // the anchors, and 0 adds nothing to it.
    static_cast<Engine::RectTransform&>(notice.Transform()).SetSizeDelta({WIDTH, 0});
    notice.AddComponent<Engine::UiImage>().SetColor(BACKING);
    Engine::Text& text = SceneKit::MakeText(notice.Transform(), "Disk Space Notice Text", {0.03f, 0},
                                            {0.97f, 1}, FONT_SIZE, "");
    text.SetTermKey(TERM);
    text.SetAutoSize(true, FONT_SIZE / 2, FONT_SIZE);
    notice.SetActive(false);
    canvas.GameObject().AddComponent<DiskSpaceNotice>(notice);
}

void DiskSpaceNotice::Update() {
    // A negative time means that no hiding is due.
    if (_hideAt >= 0 && Now() >= _hideAt) {
        _notice.SetActive(false);
        _hideAt = -1;
    }
    if (Shared()._told || !Engine::StoredSettings::HasUnstoredWrites())
        return;
    // Set before the notice is shown, so the next frame neither logs the warning again nor pushes
    // the hiding time on.
    Shared()._told = true;
    Engine::Log::Warning("<b>[DiskSpaceNotice]</b> Progress cannot be saved: not enough disk space");
    _notice.SetActive(true);
    _hideAt = Now() + SHOWN_SECONDS;
}

}  // namespace Korvel::App
