#pragma once

#include <curl/curl.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/http/HttpRequestOptions.h"

namespace wl {

class HttpRequest;

// One libcurl easy handle working for one HttpRequest: sets up the transfer with the game's rules
// (http and https only, a few redirects, timeouts, a body cap, TLS verified), collects the body
// and turns the outcome into the request's status and error text. The client owns it and must
// take the handle out of its multi handle before destroying it.
class HttpTransfer {
public:
    // The most redirects followed before a request fails.
    static constexpr long kMaxRedirects = 5;

    // Throws std::runtime_error when libcurl refuses one of the rules, std::bad_alloc when it
    // cannot allocate a handle.
    HttpTransfer(std::shared_ptr<HttpRequest> request, const HttpRequestOptions& options);

    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* handle() const { return easy_.get(); }
    const std::shared_ptr<HttpRequest>& request() const { return request_; }

    // Completes the request from libcurl's result for this transfer.
    void finish(CURLcode result);

private:
    static std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* self);
    std::size_t acceptBody(const char* data, std::size_t bytes);

    template <typename Value>
    void setOption(CURLoption option, Value value);
    void applyOptions(const HttpRequestOptions& options);
    int responseStatus() const;
    long redirectCount() const;
    std::string describeFailure(CURLcode result) const;

    std::shared_ptr<HttpRequest> request_;
    std::unique_ptr<CURL, void (*)(CURL*)> easy_;
    std::size_t maxBodyBytes_;
    bool bodyTooLarge_ = false;
    std::array<char, CURL_ERROR_SIZE> curlMessage_{};
};

}  // namespace wl
