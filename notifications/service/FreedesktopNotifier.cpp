/*
 * Sends a single notification over D-Bus and blocks until it is answered, closed or out of time.
 * Show opens its own connection, subscribes to the service's signals, sends the call built by
 * NotifyCall and takes the notification's id from the reply. It then polls for signals and matches
 * them against that id. Connection and messages sit in owning pointers, so each return releases
 * them.
 */
#include "notifications/service/FreedesktopNotifier.h"

#include "engine/log/Log.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <memory>

namespace Korvel::Notifications {
namespace {

constexpr const char* TAG = "<b>[FreedesktopNotifier]:</b> ";
constexpr const char* SERVICE = "org.freedesktop.Notifications";
constexpr const char* PATH = "/org/freedesktop/Notifications";
constexpr int CALL_TIMEOUT_MS = 5000;

// libdbus wants a private connection closed before its last reference is dropped; unref alone is
// for shared ones.
struct ConnectionCloser {
    void operator()(DBusConnection* connection) const {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionCloser>;

struct MessageUnref {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// A private connection, so that closing it never disturbs another user of the bus in this process.
Connection Connect(const std::string& address, DBusError& error) {
    if (address.empty())
        return Connection(dbus_bus_get_private(DBUS_BUS_SESSION, &error));
    // Opening by address gives a bare connection, which has to be registered before the bus takes
    // calls from it; dbus_bus_get_private does that step itself.
    Connection connection(dbus_connection_open_private(address.c_str(), &error));
    if (connection && !dbus_bus_register(connection.get(), &error))
        connection.reset();
    return connection;
}

Message NotifyCall(const std::string& title, const std::string& text, const std::string& action) {
    Message call(dbus_message_new_method_call(SERVICE, PATH, SERVICE, "Notify"));
    const char* appName = FreedesktopNotifier::APP_NAME;
    const char* icon = FreedesktopNotifier::ICON;
    const char* summary = title.c_str();
    const char* body = text.c_str();
    const char* key = "default";
    const char* label = action.c_str();
    // Zero asks for a new notification instead of replacing one; the -1 below leaves the display
    // time to the service.
    const dbus_uint32_t replaces = 0;
    const dbus_int32_t expires = -1;
    DBusMessageIter arguments, actions, hints;
    dbus_message_iter_init_append(call.get(), &arguments);
    // append_basic takes the address of the value, for a string the address of its char pointer,
    // which is why the arguments are named variables. Their order is fixed by the Notify method.
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &appName);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &icon);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &summary);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &body);
    // Actions are a flat list of key and label pairs; the key "default" stands for activating the
    // notification itself, and Show compares with the same word.
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "s", &actions);
    dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &key);
    dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &label);
    dbus_message_iter_close_container(&arguments, &actions);
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
    dbus_message_iter_close_container(&arguments, &hints);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &expires);
    return call;
}

}  // namespace

FreedesktopNotifier::Answer FreedesktopNotifier::Show(const std::string& title, const std::string& text,
                                                      const std::string& action,
                                                      std::chrono::milliseconds limit) const {
    DBusError error;
    dbus_error_init(&error);
    Connection connection = Connect(_address, error);
    if (!connection) {
        Engine::Log::Warning(std::string(TAG) + "No session bus: " +
                             (dbus_error_is_set(&error) ? error.message : "unknown error"));
        dbus_error_free(&error);
        return Answer::NoService;
    }
    // Listening before the call, so that an answer as fast as the reply is not missed.
    dbus_bus_add_match(connection.get(), "type='signal',interface='org.freedesktop.Notifications'", &error);
    // Freeing also resets the error, as libdbus needs before it is passed to the next call.
    dbus_error_free(&error);

    Message call = NotifyCall(title, text, action);
    Message reply(
        dbus_connection_send_with_reply_and_block(connection.get(), call.get(), CALL_TIMEOUT_MS, &error));
    dbus_uint32_t id = 0;
    // An error reply comes back as a null message with error filled in, so a refusal, a timeout
    // and a reply without an id all end here.
    if (!reply || !dbus_message_get_args(reply.get(), &error, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
        Engine::Log::Warning(std::string(TAG) + "No notification service: " +
                             (dbus_error_is_set(&error) ? error.message : "no answer"));
        dbus_error_free(&error);
        return Answer::NoService;
    }
    Engine::Log::Info(std::string(TAG) + "Shown as notification " + std::to_string(id));

    // The limit counts from the reply, so the time for connecting and for the call, itself up to
    // five seconds, comes on top.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        // Waits at most 200 ms at a time, so that the deadline is looked at regularly on a quiet
        // bus.
        if (!dbus_connection_read_write(connection.get(), 200))
            return Answer::NoAnswer;  // the bus went away
        while (Message message{dbus_connection_pop_message(connection.get())}) {
            dbus_uint32_t about = 0;
            if (dbus_message_is_signal(message.get(), SERVICE, "ActionInvoked")) {
                const char* key = nullptr;
                // The subscription is not tied to one notification, so the id has to match. key
                // points into message and is valid only while that lives.
                if (dbus_message_get_args(message.get(), nullptr, DBUS_TYPE_UINT32, &about, DBUS_TYPE_STRING,
                                          &key, DBUS_TYPE_INVALID) &&
                    about == id && std::string_view(key) == "default")
                    return Answer::Opened;
            } else if (dbus_message_is_signal(message.get(), SERVICE, "NotificationClosed")) {
                dbus_uint32_t reason = 0;
                if (dbus_message_get_args(message.get(), nullptr, DBUS_TYPE_UINT32, &about, DBUS_TYPE_UINT32,
                                          &reason, DBUS_TYPE_INVALID) &&
                    about == id)
                    return Answer::Dismissed;
            }
        }
    }
    return Answer::NoAnswer;
}

}  // namespace Korvel::Notifications
