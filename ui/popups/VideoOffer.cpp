/*
 * Plays a rewarded video and passes its outcome on as events.
 */
#include "ui/popups/VideoOffer.h"

namespace Korvel::UI::Popup {

void VideoOffer::Show() {
    if (!_video.Show([this] { Rewarded.Invoke(); }))
        Unavailable.Invoke();
}

}  // namespace Korvel::UI::Popup
