#pragma once

#include <string>
#include <vector>

namespace wl {

// One GET as the game sees it: pending until done(), then either ok() with the response body, or
// failed with a human-readable error(). All of it lives on the main thread, so done() is a plain
// flag read, cheap enough to serve as a routine's wait condition every frame.
class HttpRequest {
public:
    explicit HttpRequest(std::string url);

    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const { return url_; }
    bool done() const { return done_; }
    // Finished with a complete body and an HTTP status below 400.
    bool ok() const { return done_ && error_.empty(); }
    bool cancelled() const { return cancelled_; }
    // The final HTTP status after redirects; 0 when no response arrived.
    int status() const { return status_; }
    // Empty unless the request failed: "HTTP 404", "too many redirects", a network error, ...
    const std::string& error() const { return error_; }
    // The response body. For an HTTP error status it holds the server's error page; when the
    // transfer itself failed it is empty, so a truncated download is never mistaken for data.
    const std::vector<unsigned char>& body() const { return body_; }
    std::string text() const;

    // Gives up on a pending request: it is done at once with the error "cancelled", and the
    // client drops the transfer on its next poll. Does nothing to a finished request.
    void cancel();

private:
    // Only the client and its transfers fill in a request.
    friend class HttpClient;
    friend class HttpTransfer;

    void appendBody(const char* data, std::size_t size);
    void succeed(int status);
    void fail(int status, std::string error);
    void failTransfer(int status, std::string error);

    std::string url_;
    std::vector<unsigned char> body_;
    std::string error_;
    int status_ = 0;
    bool done_ = false;
    bool cancelled_ = false;
};

}  // namespace wl
