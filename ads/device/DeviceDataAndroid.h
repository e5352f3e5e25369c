#pragma once

#include "ads/device/DeviceDataBase.h"
#include "engine/messaging/MainThreadQueue.h"

#include <string>
#include <string_view>
#include <thread>

namespace Korvel::Ads {

// The Android source: the Android ID and the operating-system version come from the platform, and the
// advertising identifier from Google Play services. That lookup blocks, so it runs on a worker thread
// attached to the JVM and answers through the main-thread queue like any Java callback.
class DeviceDataAndroid final : public DeviceDataBase {
public:
    static constexpr std::string_view RECEIVER_NAME = "DeviceDataAndroid";
    static constexpr std::string_view ADVERTISING_ID_CLIENT =
        "com.google.android.gms.ads.identifier.AdvertisingIdClient";

    // The facts and the queue must outlive the source.
    DeviceDataAndroid(const Engine::DeviceFacts& facts, Engine::MainThreadQueue& queue)
        : DeviceDataBase(facts), _queue(queue) {}
    // Waits for a lookup still under way.
    ~DeviceDataAndroid() override = default;

    // Settings.Secure "android_id", read each time; empty when the platform gives none.
    std::string AlternativeId() const override;
    // Parsed from the platform's operating-system description, read each time.
    std::string OS_Version() const override;

    // "8.1" from "Android OS 8.1.0 / API-27", "10" from "Android OS 10 / API-29"; empty without a match.
    static std::string ParseOsVersion(const std::string& description);

protected:
    bool RequestAdvertisingIdentifier(AdvertisingIdHandler handler) override;

private:
    void OnAnswer(const std::string& json);

    Engine::MainThreadQueue& _queue;
    AdvertisingIdHandler _handler;
    Engine::MainThreadQueue::Registration _registration;
    std::jthread _lookup;  // last: joined before the rest goes
};

}  // namespace Korvel::Ads
