/*
 * Looks up the advertising identifier through JNI on a worker thread and hands the result to the
 * base class on the main thread. RequestAdvertisingIdentifier() registers a receiver and starts
 * the worker; LookUp() packs its result, or the reason it failed, into a JSON text; the queue
 * carries that text to OnAnswer(), which unpacks it and calls the stored handler. The worker
 * touches the queue and its own copy of the Java class but no other member, so the handler and the
 * registration need no lock. The version parser is separate from this path and works on plain
 * text.
 */
#include "ads/device/DeviceDataAndroid.h"

#include "engine/device/DeviceFacts.h"
#include "engine/jni/AndroidContext.h"
#include "engine/jni/JavaClass.h"
#include "engine/jni/JavaObject.h"
#include "engine/jni/JniThread.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <regex>
#include <utility>

namespace Korvel::Ads {
namespace {

constexpr const char* ANSWER_METHOD = "OnAdvertisingIdentifier";

// Success and failure share one shape, and an empty error marks success. Error texts can come from
// Java, so bytes that are not valid UTF-8 are replaced; with the default handler dump() would
// throw on the worker thread.
std::string Answer(const std::string& id, bool trackingEnabled, const std::string& error) {
    return nlohmann::json{{"advertisingId", id}, {"trackingEnabled", trackingEnabled}, {"error", error}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Runs on the worker thread: the Play services call may block on inter-process communication.
std::string LookUp(const Engine::JavaClass& client) {
    // Has to come before the first Java call and live until the last, because a thread may use JNI
    // only while it is attached to the VM.
    Engine::JniThread attached;
    if (!attached) {
        return Answer("", false, "no Java VM");
    }
    Engine::JniResult<Engine::JavaObject> activity = Engine::AndroidContext::CurrentActivity();
    if (!activity || activity.Value().IsNull()) {
        return Answer("", false, "no current activity");
    }
    Engine::JniResult<Engine::JavaObject> info = client.CallStatic<Engine::JavaObject>(
        "getAdvertisingIdInfo",
        "(Landroid/content/Context;)Lcom/google/android/gms/ads/identifier/AdvertisingIdClient$Info;",
        activity.Value());
    if (!info) {
        return Answer("", false, info.Error());
    }
    if (info.Value().IsNull()) {
        return Answer("", false, "no advertising identifier");
    }
    // getId may return a Java null, which arrives as an empty optional and is sent on as an empty
    // identifier, not as an error.
    Engine::JniResult<std::optional<std::string>> id =
        info.Value().Call<std::optional<std::string>>("getId", "()Ljava/lang/String;");
    Engine::JniResult<bool> limited = info.Value().Call<bool>("isLimitAdTrackingEnabled", "()Z");
    if (!id || !limited) {
        return Answer("", false, !id ? id.Error() : limited.Error());
    }
    // Java reports whether tracking is limited and the answer says whether it is enabled, hence
    // the negation. DeviceDataBase negates it back: limited true travels as trackingEnabled false
    // and is stored as limited true.
    return Answer(id.Value().value_or(""), !limited.Value(), "");
}

}  // namespace

std::string DeviceDataAndroid::AlternativeId() const {
    return Engine::AndroidContext::AndroidId().value_or("");
}

std::string DeviceDataAndroid::OS_Version() const {
    return ParseOsVersion(Facts().OperatingSystem());
}

std::string DeviceDataAndroid::ParseOsVersion(const std::string& description) {
    // Static, so the expression is compiled once. Group 2 is greedy and takes both digits of "10",
    // which leaves group 3 unmatched; for "8.1.0" the groups are 8, 1 and 0, and the last is
    // dropped.
    static const std::regex VERSION(R"(^(\w+)\s\w+\s(\*|\d+)\.?(\*|\d+)?\.?(\*|\d+)?)");
    std::smatch match;
    if (!std::regex_search(description, match, VERSION) || !match[2].matched) {
        return {};
    }
    if (match[3].matched) {
        return match[2].str() + "." + match[3].str();
    }
    return match[2].str();
}

bool DeviceDataAndroid::RequestAdvertisingIdentifier(AdvertisingIdHandler handler) {
    // Resolved before anything is stored, so a false return leaves no handler, receiver or thread
    // behind.
    Engine::JniResult<Engine::JavaClass> client = Engine::JavaClass::Find(ADVERTISING_ID_CLIENT);
    if (!client) {
        return false;
    }
    _handler = std::move(handler);
    // Registered before the worker starts, so the answer cannot be posted while nobody is
    // listening for it.
    _registration = _queue.RegisterReceiver(std::string(RECEIVER_NAME),
                                            [this](const std::string& method, const std::string& argument) {
                                                if (method == ANSWER_METHOD) {
                                                    OnAnswer(argument);
                                                }
                                            });
    // The lambda captures the queue and the class instead of this, which keeps the worker
    // independent of the other members.
    _lookup = std::jthread([&queue = _queue, client = std::move(client).Value()] {
        queue.Post(std::string(RECEIVER_NAME), ANSWER_METHOD, LookUp(client));
    });
    return true;
}

void DeviceDataAndroid::OnAnswer(const std::string& json) {
    _registration.Reset();
    // With exceptions switched off, malformed text yields a discarded value, which is reported to
    // the handler below as an error.
    const nlohmann::json answer = nlohmann::json::parse(json, nullptr, false);
    if (!_handler) {
        return;
    }
    AdvertisingIdHandler handler = std::move(_handler);
    if (answer.is_discarded() || !answer.is_object()) {
        handler("", false, "unreadable answer");
        return;
    }
    // A missing member, or one that is not a string, reads as empty text.
    const auto text = [&answer](const char* name) {
        const auto member = answer.find(name);
        return member != answer.end() && member->is_string() ? member->get<std::string>() : std::string();
    };
    // Tracking counts as enabled only on an explicit true; a missing or mistyped member reads as
    // disabled.
    const auto tracking = answer.find("trackingEnabled");
    handler(text("advertisingId"),
            tracking != answer.end() && tracking->is_boolean() && tracking->get<bool>(), text("error"));
}

}  // namespace Korvel::Ads
