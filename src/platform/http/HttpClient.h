#pragma once

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpRequestOptions.h"

namespace wl {

class HttpTransfer;

// The game's HTTP client. Transfers run inside libcurl's multi interface (in a browser: its
// fetch) and complete only when poll() is called, once a frame from the main thread, so no
// thread of ours ever touches a request. Destroying the client cancels whatever is still pending.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET. Only http and https URLs are fetched; anything else comes back already done
    // and failed, without touching the network.
    std::shared_ptr<HttpRequest> get(std::string url, HttpRequestOptions options = {});

    // Moves every transfer along without blocking and completes the ones that finished.
    void poll();

    // Requests started and not yet done.
    std::size_t pendingCount() const;

private:
#ifdef __EMSCRIPTEN__
    struct Fetch;
    void dropCancelledFetches();
    std::unordered_map<HttpRequest*, std::unique_ptr<Fetch>> fetches_;
#else
    void prepareCurl();
    void start(const std::shared_ptr<HttpRequest>& request, const HttpRequestOptions& options);
    void dropCancelledTransfers();
    void completeFinishedTransfers();
    void failAllTransfers(const std::string& error);
    void removeTransfer(CURL* handle);

    CURLM* multi_;  // made by the first request
    std::unordered_map<CURL*, std::unique_ptr<HttpTransfer>> transfers_;
#endif
};

}  // namespace wl
