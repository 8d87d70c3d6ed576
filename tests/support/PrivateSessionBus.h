/*
 * Gives notification tests a D-Bus session bus and a notification service to talk to. One class
 * starts the daemon and reads its address; the other connects to an address, claims the service's
 * name and answers calls on its own thread. The handlers there fill two lists under a mutex, and
 * the test reads copies of them. Neither constructor throws on a failed setup, so look at
 * `address` and `running()` before relying on them.
 */
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program. It is passed on so the daemon gets the test's own
// environment.
extern char** environ;

namespace grue::testing {

// A session bus of the test's own (`dbus-daemon --session`), so nothing reaches the desktop of
// whoever runs the tests. `address` is empty when dbus-daemon cannot be started.
class PrivateSessionBus {
public:
    PrivateSessionBus() {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // --nofork keeps the daemon in the spawned process, so pid_ is the one the destructor has
        // to end.
        char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                        const_cast<char*>("--nofork"), const_cast<char*>("--print-address"), nullptr};
        bool started = posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its write end, or a daemon that exits without printing would leave
        // the read below waiting instead of meeting end of file.
        close(out[1]);
        if (started) {
            char c;
            while (read(out[0], &c, 1) == 1 && c != '\n') address += c;
        } else {
            // A failed spawn leaves the pid unspecified, and the destructor must not signal a
            // stray process.
            pid_ = 0;
        }
        close(out[0]);
    }
    ~PrivateSessionBus() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Reaps the child, so no zombie stays for the rest of the test run.
        waitpid(pid_, nullptr, 0);
    }
    // A copy would signal and wait for the same process a second time.
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    std::string address;

private:
    pid_t pid_ = 0;
};

// A notification service of the test's own on a bus: it answers Notify with increasing numbers
// and records every call it hears.
class RecordingNotificationServer {
public:
    struct Notify {
        std::string appName;
        std::uint32_t replacesId = 0;
        std::string appIcon;
        std::string summary;
        std::string body;
        std::map<std::string, int> byteHints;  // hints carried as a byte, by name
        // Holds the byte hints' names too, in the order received.
        std::vector<std::string> hintNames;
        std::int32_t expireTimeout = 0;
    };

    // When a step fails, bus_ ends up null and no thread starts. The object is registered before
    // the name is requested, so whoever finds the name also finds its methods.
    explicit RecordingNotificationServer(const std::string& address) {
        if (sd_bus_new(&bus_) < 0) return;
        sd_bus_set_address(bus_, address.c_str());
        sd_bus_set_bus_client(bus_, 1);
        if (sd_bus_start(bus_) < 0 ||
            sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications",
                                     "org.freedesktop.Notifications", kVtable, this) < 0 ||
            sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) < 0) {
            bus_ = sd_bus_flush_close_unref(bus_);
            return;
        }
        // Until the destructor has joined it, only this thread touches the connection, which
        // sd-bus does not allow two threads to use at once.
        loop_ = std::thread([this] {
            while (!stop_) {
                if (sd_bus_process(bus_, nullptr) > 0) continue;
                // In microseconds: an idle loop wakes after 20 ms at the latest to look at stop_.
                sd_bus_wait(bus_, 20'000);
            }
        });
    }
    ~RecordingNotificationServer() {
        stop_ = true;
        if (loop_.joinable()) loop_.join();
        sd_bus_flush_close_unref(bus_);
    }

    bool running() const { return bus_ != nullptr; }
    std::vector<Notify> notifies() {
        std::lock_guard lock(mutex_);
        return notifies_;
    }
    std::vector<std::uint32_t> closed() {
        std::lock_guard lock(mutex_);
        return closed_;
    }

private:
    static int OnNotify(sd_bus_message* m, void* self, sd_bus_error*) {
        auto& server = *static_cast<RecordingNotificationServer*>(self);
        Notify n;
        const char *app, *icon, *summary, *body;
        sd_bus_message_read(m, "susss", &app, &n.replacesId, &icon, &summary, &body);
        n.appName = app;
        n.appIcon = icon;
        n.summary = summary;
        n.body = body;
        // The actions are not recorded, but a message is read strictly in order, so they must be
        // stepped over.
        sd_bus_message_skip(m, "as");
        sd_bus_message_enter_container(m, 'a', "{sv}");
        while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
            const char* key;
            sd_bus_message_read(m, "s", &key);
            n.hintNames.push_back(key);
            std::uint8_t byte = 0;
            // For a variant of another type this read fails without moving on; the skip then
            // passes over the value, since the entry can only be left at its end.
            if (sd_bus_message_read(m, "v", "y", &byte) > 0) {
                n.byteHints[key] = byte;
            } else {
                sd_bus_message_skip(m, "v");
            }
            sd_bus_message_exit_container(m);
        }
        sd_bus_message_exit_container(m);
        sd_bus_message_read(m, "i", &n.expireTimeout);
        std::uint32_t id;
        {
            std::lock_guard lock(server.mutex_);
            server.notifies_.push_back(n);
            // Counted after the append, so the first id is 1 and the third is 3, even for a call
            // that replaces an earlier notification.
            id = static_cast<std::uint32_t>(server.notifies_.size());
        }
        return sd_bus_reply_method_return(m, "u", id);
    }
    static int OnClose(sd_bus_message* m, void* self, sd_bus_error*) {
        auto& server = *static_cast<RecordingNotificationServer*>(self);
        std::uint32_t id = 0;
        sd_bus_message_read(m, "u", &id);
        {
            std::lock_guard lock(server.mutex_);
            server.closed_.push_back(id);
        }
        return sd_bus_reply_method_return(m, "");
    }
    static constexpr sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", OnNotify, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("CloseNotification", "u", "", OnClose, SD_BUS_VTABLE_UNPRIVILEGED), SD_BUS_VTABLE_END};

    sd_bus* bus_ = nullptr;
    std::thread loop_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<Notify> notifies_;
    std::vector<std::uint32_t> closed_;
};

}  // namespace grue::testing
