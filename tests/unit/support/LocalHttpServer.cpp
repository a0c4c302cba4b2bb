/*
 * Serves prepared HTTP responses on the loopback address. The constructor opens the wake pipe and
 * the listener before it starts the accept thread, which gives each connection a thread of its own
 * to read the request head, look up the path, wait out the delay, send and close. One mutex guards
 * the routes, counts, open connections and thread list, while the stopping flag is atomic so that
 * loops can read it without the lock. Stopping sets that flag, wakes the waiting threads, joins
 * them and only then closes the shared descriptors.
 */
#include "unit/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace wl::test {

namespace {

// Longest single wait in the server's loops; the wake pipe normally ends waits sooner.
constexpr int kPollIntervalMs = 100;
// A client that has not sent its request head by then is dropped.
constexpr auto kRequestHeadTimeout = std::chrono::seconds(5);
constexpr std::size_t kMaxRequestHeadBytes = 64 * 1024;

// Reads errno, so call it straight after the failing call, before anything else can change it.
[[noreturn]] void throwSocketError(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

const char* reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 307:
            return "Temporary Redirect";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// The path of "GET /a/b?x=1 HTTP/1.1": "/a/b".
std::string requestPath(const std::string& head) {
    const auto targetStart = head.find(' ');
    if (targetStart == std::string::npos) return {};
    const auto targetEnd = head.find_first_of(" ?\r\n", targetStart + 1);
    // When nothing ends the target, targetEnd is npos and the count stays huge; substr then cuts
    // it to the rest of the string.
    return head.substr(targetStart + 1, targetEnd - targetStart - 1);
}

std::string responseHead(const LocalHttpServer::Response& response) {
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " +
                       reasonPhrase(response.status) + "\r\nConnection: close\r\n";
    if (response.declareLength) {
        head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    }
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    openWakePipe();
    try {
        listenOnEphemeralPort();
    } catch (...) {
        // The destructor doesn't run for an object whose constructor throws, so the pipe has to be
        // closed here.
        close(wakeRead_);
        close(wakeWrite_);
        throw;
    }
    // Started last, because the loop uses the listener and the wake pipe at once.
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    stop();
}

void LocalHttpServer::route(std::string path, int status, std::string body) {
    Response response;
    response.status = status;
    response.body = std::move(body);
    route(std::move(path), std::move(response));
}

void LocalHttpServer::route(std::string path, Response response) {
    std::lock_guard lock(mutex_);
    routes_.insert_or_assign(std::move(path), std::move(response));
}

void LocalHttpServer::redirect(std::string path, std::string location, int status) {
    Response response;
    response.status = status;
    response.headers.emplace_back("Location", std::move(location));
    route(std::move(path), std::move(response));
}

std::string LocalHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LocalHttpServer::requestCount(std::string_view path) const {
    std::lock_guard lock(mutex_);
    const auto found = requestCounts_.find(path);
    return found == requestCounts_.end() ? 0 : found->second;
}

void LocalHttpServer::stop() {
    {
        // The flag is set under the mutex so that a thread in waitUnlessStopping can't check it,
        // miss the notification and then sleep out its whole delay.
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
        stopping_ = true;
        // Wakes connections blocked in recv or send; their threads then close them.
        for (int connection : openConnections_) shutdown(connection, SHUT_RDWR);
    }
    // The lock is released by now: the delayed threads must retake it to wake, and
    // forgetConnection needs it before a thread can end and be joined.
    stopSignal_.notify_all();
    const char wake = 1;
    while (write(wakeWrite_, &wake, 1) < 0 && errno == EINTR) {
    }
    acceptThread_.join();
    // The accept thread is gone, so no thread is added while these are joined.
    for (std::thread& thread : connectionThreads_) thread.join();
    // Closed after the joins, since the threads poll these descriptors until they end.
    close(listener_);
    close(wakeRead_);
    close(wakeWrite_);
}

void LocalHttpServer::openWakePipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) < 0) throwSocketError("pipe");
    wakeRead_ = ends[0];
    wakeWrite_ = ends[1];
}

bool LocalHttpServer::waitReadable(int socket, int timeoutMs) const {
    pollfd waiting[2] = {{socket, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    if (poll(waiting, 2, timeoutMs) <= 0) return false;
    // Hang-ups and errors count as readable so that the caller's next recv reports them. A stop
    // wins over waiting data.
    return !stopping_ && (waiting[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

void LocalHttpServer::listenOnEphemeralPort() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) throwSocketError("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) < 0 ||
        listen(listener_, SOMAXCONN) < 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) < 0) {
        // close() may overwrite errno, which throwSocketError still has to report.
        const int savedErrno = errno;
        close(listener_);
        errno = savedErrno;
        throwSocketError("listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
}

void LocalHttpServer::acceptLoop() {
    while (!stopping_) {
        if (!waitReadable(listener_, kPollIntervalMs)) continue;
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        ++connections_;
        // A connection registered after stop() has gone through the set isn't shut down there, but
        // its thread finds stopping_ set in readRequestHead and drops it.
        std::lock_guard lock(mutex_);
        openConnections_.insert(connection);
        connectionThreads_.emplace_back([this, connection] { serve(connection); });
    }
}

void LocalHttpServer::serve(int connection) {
    std::string head;
    if (readRequestHead(connection, head)) {
        const Response response = respondTo(requestPath(head));
        if (waitUnlessStopping(response.delay)) {
            sendAll(connection, responseHead(response));
            sendAll(connection, response.body);
            // Tells the client that the response is complete, which is its only end mark when no
            // Content-Length was declared.
            shutdown(connection, SHUT_WR);
        }
    }
    forgetConnection(connection);
}

bool LocalHttpServer::readRequestHead(int connection, std::string& head) {
    const auto deadline = std::chrono::steady_clock::now() + kRequestHeadTimeout;
    char buffer[4096];
    // Waits in slices of kPollIntervalMs so that the deadline is checked even if the client sends
    // nothing. Size is checked between reads, so the head can pass the limit by up to one buffer.
    while (head.find("\r\n\r\n") == std::string::npos) {
        if (stopping_ || std::chrono::steady_clock::now() > deadline ||
            head.size() > kMaxRequestHeadBytes) {
            return false;
        }
        if (!waitReadable(connection, kPollIntervalMs)) continue;
        const ssize_t received = recv(connection, buffer, sizeof(buffer), 0);
        if (received <= 0) return false;
        head.append(buffer, static_cast<std::size_t>(received));
    }
    return true;
}

LocalHttpServer::Response LocalHttpServer::respondTo(const std::string& path) {
    std::lock_guard lock(mutex_);
    // Counted before the lookup and the delay, so unknown paths and requests dropped by a stop
    // count too.
    ++requestCounts_[path];
    const auto found = routes_.find(path);
    // Returns a copy, so the route can be replaced while this response is still delayed or being
    // sent.
    if (found != routes_.end()) return found->second;
    Response notFound;
    notFound.status = 404;
    notFound.body = "no route for " + path;
    return notFound;
}

bool LocalHttpServer::waitUnlessStopping(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // The wait releases the mutex, so a slow response holds up no other request. The result is
    // false once stopping, even for a delay of 0.
    return !stopSignal_.wait_for(lock, delay, [this] { return stopping_.load(); });
}

void LocalHttpServer::sendAll(int connection, std::string_view data) {
    while (!data.empty()) {
        // MSG_NOSIGNAL: a client that hangs up early must not kill the test run with SIGPIPE.
        const ssize_t sent = send(connection, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        // The client is gone or stop() shut the socket down, so the rest is dropped without an
        // error.
        if (sent <= 0) return;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void LocalHttpServer::forgetConnection(int connection) {
    {
        // Removed from the set before closing: once closed, the number can be reused for a new
        // connection, which stop() or this erase would then hit by mistake.
        std::lock_guard lock(mutex_);
        openConnections_.erase(connection);
    }
    close(connection);
}

}  // namespace wl::test
