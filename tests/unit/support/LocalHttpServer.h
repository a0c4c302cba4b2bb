#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace wl::test {

// A small HTTP/1.1 server on 127.0.0.1 for tests that need a real network peer. It listens on an
// ephemeral port from construction, answers every connection on its own thread with one response
// and then closes it, and counts the requests per path. stop() closes the port, so a later
// request is refused the way an unreachable server is.
class LocalHttpServer {
public:
    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        // How long the server waits before answering: a slow server.
        std::chrono::milliseconds delay{0};
        // Without Content-Length the body ends only when the connection closes.
        bool declareLength = true;
    };

    // Throws std::system_error when no socket can be set up.
    LocalHttpServer();
    ~LocalHttpServer();

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Routes may be added or replaced at any time. An unknown path answers 404.
    void route(std::string path, int status, std::string body);
    void route(std::string path, Response response);
    // `location` may be a path on this server or any absolute URL.
    void redirect(std::string path, std::string location, int status = 302);

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port><path>"; `path` starts with '/'.
    std::string url(std::string_view path) const;
    // Requests received for `path` (the query part ignored), answered or not.
    int requestCount(std::string_view path) const;
    // Connections accepted, whatever arrived on them.
    int connectionCount() const { return connections_.load(); }

    // Stops listening, drops open connections and waits for the server's threads. Idempotent.
    void stop();

private:
    void listenOnEphemeralPort();
    void openWakePipe();
    // Waits until `socket` is readable, the server stops, or the interval ends; true if readable.
    bool waitReadable(int socket, int timeoutMs) const;
    void acceptLoop();
    void serve(int connection);
    bool readRequestHead(int connection, std::string& head);
    Response respondTo(const std::string& path);
    bool waitUnlessStopping(std::chrono::milliseconds delay);
    void sendAll(int connection, std::string_view data);
    void forgetConnection(int connection);

    int listener_ = -1;
    // Written once by stop() and never drained, so that every poll() on it wakes for good.
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};

    mutable std::mutex mutex_;
    std::condition_variable stopSignal_;
    std::map<std::string, Response, std::less<>> routes_;
    std::map<std::string, int, std::less<>> requestCounts_;
    std::set<int> openConnections_;
    std::vector<std::thread> connectionThreads_;
    std::thread acceptThread_;
    bool stopped_ = false;
};

}  // namespace wl::test
