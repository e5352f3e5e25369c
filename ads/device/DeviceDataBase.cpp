/*
 * Turns an asynchronous identifier answer and a set of platform facts into one device record.
 * GetDeviceInfo() sends the request once and suspends its callers until isCompleted is set;
 * OnAdvertisingId() stores the answer, builds the record through the virtual properties and sets
 * that flag. Completion does not mean success: after an error or an unsupported request the
 * routine still ends, and the record stays empty. The static helpers at the end classify the
 * screen from plain numbers.
 */
#include "ads/device/DeviceDataBase.h"

#include "engine/device/DeviceFacts.h"
#include "engine/log/Log.h"
#include "engine/routines/WaitCondition.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Korvel::Ads {
namespace {

// True for empty text too, since all_of holds on an empty range; that is how an empty error means
// success. The unsigned char parameter matters because isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

Engine::Routine DeviceDataBase::GetDeviceInfo() {
    if (isCompleted) {
        co_return;
    }
    // Two callers may wait at once; only the first asks the platform.
    if (!_requested) {
        _requested = true;
        // The lambda gets a weak pointer beside this and checks it before touching any member, as
        // the answer may arrive after the source is gone.
        std::weak_ptr<char> alive = _alive;
        // The handler may run inside this call, as the desktop and editor sources do it.
        // isCompleted is then already true when the wait below is reached.
        const bool supported = RequestAdvertisingIdentifier(
            [this, alive](const std::string& advertisingId, bool trackingEnabled, const std::string& error) {
                if (!alive.expired()) {
                    OnAdvertisingId(advertisingId, trackingEnabled, error);
                }
            });
        if (!supported) {
            // No answer would ever come: go on without a record rather than wait for good.
            Engine::Log::Warning("<color=#FF0000>Error get AdId: the platform cannot request it</color>");
            isCompleted = true;
        }
    }
    auto completed = Engine::Until([this] { return isCompleted; });
    co_await completed;
}

void DeviceDataBase::OnAdvertisingId(const std::string& advertisingId, bool trackingEnabled,
                                     const std::string& error) {
    // The first answer wins; a later one cannot replace a finished record.
    if (isCompleted) {
        return;
    }
    if (IsBlank(error)) {
        // Both values are stored before the record is built, because the properties read below
        // return these fields. Calling the properties, not the facts, lets a platform's overrides
        // reach the record.
        _advertisingId = advertisingId;
        _limitAdTrackingEnabled = !trackingEnabled;
        _deviceInfo.emplace(AdvertisingId(), AlternativeId(), AppVersion(), DeviceModel(), DeviceType(),
                            LimitAdTrackingEnabled(), Locale(), OS_Name(), OS_Version(), PackageName());
    } else {
        Engine::Log::Error("<color=#FF0000>Error get AdId: " + error + "</color>");
    }
    // Set after an error as well, otherwise the waiting routines would never end.
    isCompleted = true;
}

std::string DeviceDataBase::AppVersion() const {
    return std::string(_facts.ApplicationVersion());
}

std::string DeviceDataBase::DeviceModel() const {
    return _facts.DeviceModel();
}

std::string DeviceDataBase::DeviceType() const {
    const Engine::ScreenFacts& screen = _facts.Screen();
    return DeviceTypeFor(screen.width, screen.height, screen.dpi);
}

std::string DeviceDataBase::Locale() const {
    return std::string(_facts.SystemLanguageName());
}

std::string DeviceDataBase::OS_Name() const {
#if defined(__ANDROID__)
    return "android";
#else
    return {};
#endif
}

std::string DeviceDataBase::PackageName() const {
    return std::string(_facts.ApplicationIdentifier());
}

double DeviceDataBase::DeviceDiagonalSizeInInches() const {
    const Engine::ScreenFacts& screen = _facts.Screen();
    return DiagonalInches(screen.width, screen.height, screen.dpi);
}

std::string DeviceDataBase::ToString() const {
    return Engine::Format(
        "{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}, {12}: {13}, "
        "{14}: {15}, {16}: {17}, {18}: {19}",
        "AdvertisingId", AdvertisingId(), "AlternativeId", AlternativeId(), "AppVersion", AppVersion(),
        "DeviceModel", DeviceModel(), "DeviceType", DeviceType(), "LimitAdTrackingEnabled",
        LimitAdTrackingEnabled(), "Locale", Locale(), "OS_Name", OS_Name(), "OS_Version", OS_Version(),
        "PackageName", PackageName());
}

// The ratio is an integer division, so 2048 by 1536 gives 1; at 256 dpi that screen is 8 by 6
// inches with a diagonal of 10, hence "tablet". 2400 by 1080 gives 2 and is a "phone" whatever its
// diagonal.
std::string DeviceDataBase::DeviceTypeFor(int width, int height, float dpi) {
    const int shorter = std::min(width, height);
    // Guards the division by the shorter side. Written as a negated comparison so that a NaN dpi
    // is caught too.
    if (shorter <= 0 || !(dpi > 0)) {
        return "phone";
    }
    const int ratio = std::max(width, height) / shorter;
    return ratio < 2 && DiagonalInches(width, height, dpi) > 6.5 ? "tablet" : "phone";
}

double DeviceDataBase::DiagonalInches(int width, int height, float dpi) {
    if (!(dpi > 0)) {
        return 0;
    }
    const double w = width / static_cast<double>(dpi);
    const double h = height / static_cast<double>(dpi);
    return std::sqrt(w * w + h * h);
}

}  // namespace Korvel::Ads
