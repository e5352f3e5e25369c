/*
 * Checks a link and hands it to the launcher as the one argument of xdg-open. Open asks Problem
 * first and launches only when the reason it returns is empty; otherwise the reason goes into the
 * log. The checks move from the whole text to the scheme and then to the start of the host.
 */
#include "engine/device/LinkOpener.h"

#include "engine/device/ProcessLauncher.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <vector>

namespace Korvel::Engine {
namespace {

// Only the text is folded to lower case, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

// A refused link goes into the log shortened and with unprintable bytes masked.
std::string Printable(std::string_view url) {
    std::string out(url.substr(0, 200));
    // Where char is signed, bytes above 0x7F are negative and fall under the first test; where it
    // is unsigned, the second catches them.
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c < 0x20 || c > 0x7E; }, '?');
    return url.size() > 200 ? out + "..." : out;
}

}  // namespace

// Relies on _ownLauncher being declared before _launcher: the reference is bound to an object that
// already exists.
LinkOpener::LinkOpener() : _ownLauncher(std::make_unique<ProcessLauncher>()), _launcher(*_ownLauncher) {}

bool LinkOpener::Open(std::string_view url) {
    if (std::string problem = Problem(url); !problem.empty()) {
        Log::Warning(Format("<b>[LinkOpener]</b> Link '{0}' not opened: {1}", Printable(url), problem));
        return false;
    }
    Log::Info(Format("<b>[LinkOpener]</b> Opening {0}", url));
    return _launcher.Launch({PROGRAM, std::string(url)});
}

std::string LinkOpener::Problem(std::string_view url) {
    if (url.empty()) {
        return "it is empty";
    }
    if (url.front() == '-') {
        return "it begins with '-'";
    }
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return "it contains white space or a control character";
        }
        if (byte > 0x7F) {
            return "it contains characters outside ASCII";
        }
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return "only http and https links are opened";
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
        return "it names no host";
    }
    return {};
}

}  // namespace Korvel::Engine
