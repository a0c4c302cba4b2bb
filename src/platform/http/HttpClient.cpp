#include "platform/http/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/http/HttpTransfer.h"

namespace wl {

namespace {

// libcurl wants one global set-up per process before any handle exists. A function-local static
// makes that happen once even if clients are created from several threads; the matching clean-up
// is left to process exit, when no handle can still be alive.
void initialiseCurlOnce() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) {
        throw std::runtime_error(std::string("libcurl set-up failed: ") +
                                 curl_easy_strerror(result));
    }
}

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Why `url` may not be fetched, or an empty string when it may. The scheme is checked here, up
// front, so that a bad address fails at once; libcurl's scheme lists enforce the same rule again
// for redirects.
std::string refusalReason(const std::string& url) {
    std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed) throw std::bad_alloc();
    const CURLUcode result =
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (result != CURLUE_OK) return std::string("invalid URL: ") + curl_url_strerror(result);

    char* rawScheme = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &rawScheme, 0) != CURLUE_OK) {
        return "invalid URL: no scheme";
    }
    const std::string scheme = lowercase(rawScheme);
    curl_free(rawScheme);
    if (scheme != "http" && scheme != "https") return "unsupported URL scheme: " + scheme;
    return {};
}

}  // namespace

HttpClient::HttpClient() : multi_(nullptr) {}

HttpClient::~HttpClient() {
    for (auto& [handle, transfer] : transfers_) {
        curl_multi_remove_handle(multi_, handle);
        transfer->request()->cancel();
    }
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

// libcurl is set up by the first request, not with the client: a run that never fetches
// anything (a console script, most of a headless race) does not pay for it.
void HttpClient::prepareCurl() {
    if (multi_) return;
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) throw std::bad_alloc();
}

std::shared_ptr<HttpRequest> HttpClient::get(std::string url, HttpRequestOptions options) {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    try {
        prepareCurl();
    } catch (const std::runtime_error& setupFailure) {
        request->fail(0, setupFailure.what());
        return request;
    }
    std::string refusal = refusalReason(request->url());
    if (refusal.empty()) {
        start(request, options);
    } else {
        request->fail(0, std::move(refusal));
    }
    return request;
}

void HttpClient::start(const std::shared_ptr<HttpRequest>& request,
                       const HttpRequestOptions& options) {
    std::unique_ptr<HttpTransfer> transfer;
    try {
        transfer = std::make_unique<HttpTransfer>(request, options);
    } catch (const std::runtime_error& setupFailure) {
        request->fail(0, setupFailure.what());
        return;
    }
    // Entered in the map before libcurl sees it, so a failed insert cannot leave libcurl
    // holding a handle that is already freed.
    CURL* handle = transfer->handle();
    const auto entry = transfers_.emplace(handle, std::move(transfer)).first;
    const CURLMcode added = curl_multi_add_handle(multi_, handle);
    if (added != CURLM_OK) {
        transfers_.erase(entry);
        request->fail(0, std::string("HTTP set-up failed: ") + curl_multi_strerror(added));
    }
}

void HttpClient::poll() {
    dropCancelledTransfers();
    if (transfers_.empty()) return;
    int running = 0;
    const CURLMcode performed = curl_multi_perform(multi_, &running);
    if (performed != CURLM_OK) {
        failAllTransfers(std::string("HTTP client failure: ") + curl_multi_strerror(performed));
        return;
    }
    completeFinishedTransfers();
}

std::size_t HttpClient::pendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(transfers_.begin(), transfers_.end(),
                      [](const auto& entry) { return !entry.second->request()->done(); }));
}

void HttpClient::dropCancelledTransfers() {
    std::vector<CURL*> cancelled;
    for (const auto& [handle, transfer] : transfers_) {
        if (transfer->request()->cancelled()) cancelled.push_back(handle);
    }
    for (CURL* handle : cancelled) removeTransfer(handle);
}

void HttpClient::completeFinishedTransfers() {
    int messagesLeft = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &messagesLeft)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with the handle's removal, so take what we need first.
        CURL* handle = message->easy_handle;
        const CURLcode result = message->data.result;
        auto found = transfers_.find(handle);
        if (found == transfers_.end()) continue;
        found->second->finish(result);
        removeTransfer(handle);
    }
}

void HttpClient::failAllTransfers(const std::string& error) {
    for (auto& [handle, transfer] : transfers_) {
        curl_multi_remove_handle(multi_, handle);
        transfer->request()->failTransfer(0, error);
    }
    transfers_.clear();
}

void HttpClient::removeTransfer(CURL* handle) {
    curl_multi_remove_handle(multi_, handle);
    transfers_.erase(handle);
}

}  // namespace wl
