/*
 * Passes the stored address to the injected opener; without one, Open logs an error and returns.
 */
#include "ui/widgets/Link.h"

#include "engine/device/LinkOpener.h"
#include "engine/log/Log.h"

namespace Korvel::UI::Widgets {

void Link::Open() {
    if (!_links) {
        Engine::Log::Error("<b>[Link]:</b> No link opener was injected", &GameObject());
        return;
    }
    _links->Open(_url);
}

}  // namespace Korvel::UI::Widgets
