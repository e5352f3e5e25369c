#pragma once

#include "engine/platform/TemporaryFolder.h"

#include <dbus/dbus.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program; it lets the daemon inherit the test's environment.
extern char** environ;

namespace Korvel::Notifications::TestSupport {

// A D-Bus session bus of the test's own (a dbus-daemon on a socket in a temporary folder), so that no
// test reaches the user's session.
class PrivateSessionBus {
public:
    // Does not throw when the daemon fails to start, so callers check Running() before using the
    // address.
    PrivateSessionBus() {
        const std::filesystem::path config = _folder.Path() / "bus.conf";
        std::ofstream(config)
            << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
               "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:path="
            << Socket().string()
            << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
               "<allow own=\"*\"/></policy></busconfig>\n";
        // Kept in a named string because argv needs a writable buffer that is still there during
        // the spawn.
        std::string configArgument = "--config-file=" + config.string();
        // With --nofork the daemon stays the direct child, so _pid is the process to signal and
        // wait for.
        std::vector<char*> argv = {const_cast<char*>("dbus-daemon"), configArgument.data(),
                                   const_cast<char*>("--nofork"), nullptr};
        // The call returns an error number and leaves the pid unspecified on failure, hence the
        // reset to 0, which stands for no process.
        if (posix_spawnp(&_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            _pid = 0;
        // The socket appears some time after the spawn: look up to 200 times, 10 ms apart, about
        // two seconds in all.
        for (int i = 0; i < 200 && _pid != 0 && !std::filesystem::exists(Socket()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~PrivateSessionBus() {
        if (_pid != 0) {
            // Waiting after the signal reaps the child and makes sure it has ended before the
            // folder with its socket is removed, as members are destroyed after this body.
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    // A copy would signal and reap the same process a second time.
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool Running() const { return _pid != 0 && std::filesystem::exists(Socket()); }
    std::string Address() const { return "unix:path=" + Socket().string(); }

private:
    std::filesystem::path Socket() const { return _folder.Path() / "bus"; }

    Engine::TemporaryFolder _folder{"korvel-bus"};
    pid_t _pid = 0;
};

// A stand-in of the desktop's notification service on a bus: it records every Notify call and answers
// each with the configured action key (or, for an empty key, by closing the notification).
class NotificationServerStandin {
public:
    // Carried by the reply and by the signal after it, so the client can match the two.
    static constexpr dbus_uint32_t ID = 42;

    struct Received {
        std::string appName;
        std::string summary;
        std::string body;
        std::vector<std::string> actions;
    };

    NotificationServerStandin(const std::string& address, std::string answer) : _answer(std::move(answer)) {
        DBusError error;
        dbus_error_init(&error);
        // A private connection, because libdbus otherwise shares one per address within the
        // process, where the client under test runs too. It has to be closed explicitly.
        _connection = dbus_connection_open_private(address.c_str(), &error);
        // The bus accepts a name request only from a registered connection. With DO_NOT_QUEUE the
        // request fails at once if the name is taken, instead of waiting for it.
        if (_connection && dbus_bus_register(_connection, &error))
            dbus_bus_request_name(_connection, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                  &error);
        dbus_error_free(&error);
        // Started last, so the thread finds the connection set up and does not read from it during
        // the blocking calls above.
        _thread = std::thread([this] { Serve(); });
    }
    ~NotificationServerStandin() {
        // The thread uses the connection until it sees the flag, so it is joined before the
        // connection is closed.
        _stop = true;
        _thread.join();
        if (_connection) {
            dbus_connection_close(_connection);
            dbus_connection_unref(_connection);
        }
    }

    std::vector<Received> Calls() const {
        std::lock_guard lock(_mutex);
        return _calls;
    }

private:
    void Serve() {
        // Waits at most 50 ms for traffic, so a stop is noticed soon; a lost connection makes the
        // call return false and ends the loop.
        while (!_stop && _connection && dbus_connection_read_write(_connection, 50)) {
            // One read may bring in several messages, so the queue is emptied. A popped message
            // belongs to the caller, and those other than Notify are released without a reply.
            while (DBusMessage* message = dbus_connection_pop_message(_connection)) {
                if (dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify"))
                    Answer(message);
                dbus_message_unref(message);
            }
        }
    }
    void Answer(DBusMessage* call) {
        Received received;
        DBusMessageIter arguments;
        dbus_message_iter_init(call, &arguments);
        // Points into the message after each read, so the text is copied out before the message is
        // released.
        const char* text = nullptr;
        dbus_message_iter_get_basic(&arguments, &text);
        received.appName = text;
        dbus_message_iter_next(&arguments);  // replaces id
        dbus_message_iter_next(&arguments);
        dbus_message_iter_next(&arguments);  // icon
        dbus_message_iter_get_basic(&arguments, &text);
        received.summary = text;
        dbus_message_iter_next(&arguments);
        dbus_message_iter_get_basic(&arguments, &text);
        received.body = text;
        dbus_message_iter_next(&arguments);
        DBusMessageIter actions;
        // The actions are an array inside one argument and need an iterator of their own. Past the
        // last string its type is no longer a string, which also ends the loop at once for an
        // empty array.
        dbus_message_iter_recurse(&arguments, &actions);
        while (dbus_message_iter_get_arg_type(&actions) == DBUS_TYPE_STRING) {
            dbus_message_iter_get_basic(&actions, &text);
            received.actions.push_back(text);
            dbus_message_iter_next(&actions);
        }
        {
            // Recorded before the reply goes out, so a test that has the client's answer also
            // finds the call. The lock is released before anything is sent.
            std::lock_guard lock(_mutex);
            _calls.push_back(received);
        }
        DBusMessage* reply = dbus_message_new_method_return(call);
        dbus_uint32_t id = ID;
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        // The reply goes first: it tells the client the id that the signal then refers to.
        dbus_connection_send(_connection, reply, nullptr);
        dbus_message_unref(reply);

        DBusMessage* signal =
            _answer.empty() ? dbus_message_new_signal("/org/freedesktop/Notifications",
                                                      "org.freedesktop.Notifications", "NotificationClosed")
                            : dbus_message_new_signal("/org/freedesktop/Notifications",
                                                      "org.freedesktop.Notifications", "ActionInvoked");
        if (_answer.empty()) {
            dbus_uint32_t reason = 2;  // dismissed by the user
            dbus_message_append_args(signal, DBUS_TYPE_UINT32, &id, DBUS_TYPE_UINT32, &reason,
                                     DBUS_TYPE_INVALID);
        } else {
            // String arguments are passed as the address of a pointer, which needs a variable.
            const char* key = _answer.c_str();
            dbus_message_append_args(signal, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &key,
                                     DBUS_TYPE_INVALID);
        }
        dbus_connection_send(_connection, signal, nullptr);
        dbus_message_unref(signal);
        // Sending only queues the messages; this writes both out now.
        dbus_connection_flush(_connection);
    }

    // Set before the thread starts and not changed later, so it is read without the lock.
    std::string _answer;
    DBusConnection* _connection = nullptr;
    std::thread _thread;
    std::atomic<bool> _stop = false;
    mutable std::mutex _mutex;
    std::vector<Received> _calls;
};

}  // namespace Korvel::Notifications::TestSupport
