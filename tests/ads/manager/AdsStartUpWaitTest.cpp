/*
 * Runs the start-up wait frame by frame and notes the frame on which it ends. Each case sets when
 * analytics becomes ready, how many frames the lookup takes and how long the limit is, then checks
 * the end against the later of the two and looks for the warning.
 */
#include "ads/manager/AdsStartUpWait.h"

#include "ads/support/AdsTestSupport.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Wait.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Korvel::Ads {
namespace {

// Loop frames start at 1, so -1 matches none of them, and it also loses to any lookup length in
// the std::max below.
constexpr int NEVER = -1;

Engine::Routine LookUp(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        co_await Engine::NextFrame();
    }
}

// The wait ends on the later of the analytics SDK's readiness and the lookup's end, or, for an SDK that
// never becomes ready, once its limit has run out.
TEST(AdsStartUpWaitTest, EndsWhenBothAreDoneOrTheLimitRunsOut) {
    struct Case {
        const char* name;
        int analyticsReadyAt;  // the frame, or NEVER
        int lookupFrames;
        double limitSeconds;
        bool ends;  // within 30 frames
        bool warned;
    };
    const Case cases[] = {
        {"both at once", 0, 0, 60, true, false},
        {"analytics later", 8, 0, 60, true, false},
        {"lookup later", 0, 8, 60, true, false},
        {"analytics never, limit run out", NEVER, 3, 0, true, true},
        {"analytics never, within the limit", NEVER, 0, 60, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime runtime;
        Engine::HeadlessDriver driver{runtime};
        Engine::LogCapture log;
        auto& host = Engine::GameObject::Create("Host").AddComponent<Testing::RoutineHost>();
        bool analyticsReady = false;
        AdsStartUpWait wait(
            host, [&analyticsReady] { return analyticsReady; }, [&c] { return LookUp(c.lookupFrames); },
            c.limitSeconds);
        // Frame 0 means ready before the routine first runs, which the loop, starting at 1, can't
        // express.
        analyticsReady = c.analyticsReadyAt == 0;
        const std::shared_ptr<bool> done = host.Run(wait.Run());
        const int latest = std::max(c.analyticsReadyAt, c.lookupFrames);
        int endedAt = NEVER;
        for (int frame = 1; frame <= 30 && endedAt == NEVER; ++frame) {
            // Set before the step, so the wait can see it in that same frame, and kept true from
            // then on.
            analyticsReady = analyticsReady || frame == c.analyticsReadyAt;
            driver.Step();
            endedAt = *done ? frame : NEVER;
        }
        if (c.ends) {
            // With the limit run out, the lookup still counts: the latest is max(-1, 3) = 3, so an
            // end on frames 3 to 5 is accepted.
            EXPECT_GE(endedAt, latest) << "not before both are done";
            EXPECT_LE(endedAt, latest + 2) << "soon after";
        } else {
            EXPECT_EQ(NEVER, endedAt);
        }
        // The log capture is created anew for each case, so a warning from an earlier one can't be
        // found here.
        EXPECT_EQ(c.warned,
                  log.Contains("<b>[AdsManager]</b> The analytics SDK is not ready; ads start without it"));
    }
}

}  // namespace
}  // namespace Korvel::Ads
