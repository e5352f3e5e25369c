/*
 * Start launches endless tweens, a one-time sequence and a countdown routine, which then run on
 * their own. Update changes nothing; it reads the transforms and logs them when a new second of
 * game time begins.
 */
#include "app/DemoDirector.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Wait.h"
#include "engine/text/Format.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"

namespace Korvel::App {

using Engine::Ease;
using Engine::Format;
using Engine::Log;
using Engine::LoopType;
using Engine::Tweens;

void DemoDirector::Start() {
    // Endless yoyo loops go there and back: the slider takes one second each way, the pulse 0.75.
    Tweens::MoveLocal(_slider, {3, 0, 0}, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    Tweens::Scale(_pulse, 1.5f, 0.75f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    Engine::Sequence turns = Engine::Sequence::Create();
    // The steps run one after another, so the callback logs after 0.5 + 0.25 + 0.5 = 1.25 seconds.
    turns.Append(Tweens::RotateLocal(_spinner, {0, 0, 90}, 0.5f))
        .AppendInterval(0.25f)
        .Append(Tweens::RotateLocal(_spinner, {0, 0, 180}, 0.5f))
        .AppendCallback([] { Log::Info("<b>[Demo]</b> The spinner finished its turns"); });
    (void)StartRoutine(Countdown(3));
    Log::Info("<b>[Demo]</b> Started: a slider, a pulse, a spinner and a countdown");
}

void DemoDirector::Update() {
    // The small addition makes up for float rounding: sixty frame steps may sum to 0.99998, which
    // would otherwise still count as second 0.
    int second = static_cast<int>(std::floor(Engine::Time::GameTime() + 1e-4f));
    // Starting from 0 leaves second 0 unreported, and a long frame that skips seconds logs just
    // the latest.
    if (second <= _reportedSecond)
        return;
    _reportedSecond = second;
    Engine::Vector3 slider = _slider.Position();
    Log::Info(
        Format("<b>[Demo]</b> t = {0} s: slider at ({1:F2}, {2:F2}), pulse scale {3:F2}, spinner at {4:F0} "
               "degrees",
               second, slider.x, slider.y, _pulse.LocalScale().x, _spinner.LocalEulerAngles().z));
}

// From 3 it logs 3, 2 and 1 with a second's wait after each number, then reports that it is done.
Engine::Routine DemoDirector::Countdown(int seconds) {
    for (int left = seconds; left > 0; --left) {
        Log::Info(Format("<b>[Demo]</b> Countdown: {0}", left));
        co_await Engine::Seconds(1);
    }
    Log::Info("<b>[Demo]</b> Countdown: done");
}

}  // namespace Korvel::App
