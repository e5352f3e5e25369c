#pragma once

#include "engine/objects/Component.h"

#include <string>

namespace Korvel::Engine {
class LinkOpener;
}

namespace Korvel::UI::Widgets {

// A web page behind a control (the studio's site, the privacy policy); the control calls Open.
class Link : public Engine::Component {
public:
    explicit Link(std::string url = {}) : _url(std::move(url)) {}

    void Constructor(Engine::LinkOpener& links) { _links = &links; }

    const std::string& Url() const { return _url; }
    void SetUrl(std::string url) { _url = std::move(url); }

    // The opener refuses anything but a plain http or https link, with a log line.
    void Open();

private:
    std::string _url;
    Engine::LinkOpener* _links = nullptr;
};

}  // namespace Korvel::UI::Widgets
