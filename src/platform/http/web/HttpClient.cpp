// The browser's version of the HTTP client: each GET is one fetch() of the page's, through
// Emscripten's fetch API. The browser follows redirects and checks TLS itself; the game's own
// rules (http and https only, the body cap, the time allowed) are applied here.
#include "platform/http/HttpClient.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace wl {

namespace {

std::string schemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    const bool valid = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
    return valid && std::isalpha(static_cast<unsigned char>(scheme[0])) ? scheme : std::string();
}

// Why URL may not be fetched, or an empty string when it may.
std::string refusalReason(const std::string& url) {
    const std::string scheme = schemeOf(url);
    if (scheme.empty()) return "invalid URL: no scheme";
    if (scheme != "http" && scheme != "https") return "unsupported URL scheme: " + scheme;
    if (url.compare(scheme.size(), 3, "://") != 0 || url.size() == scheme.size() + 3)
        return "invalid URL: no host";
    return {};
}

}  // namespace

// One fetch in flight: the browser's handle, and what its callbacks saw until poll() hands it on.
struct HttpClient::Fetch {
    std::shared_ptr<HttpRequest> request;
    std::size_t maxBodyBytes = 0;
    emscripten_fetch_t* handle = nullptr;
    bool finished = false;
    int status = 0;
    bool succeeded = false;
    std::vector<unsigned char> body;

    static void onDone(emscripten_fetch_t* handle) {
        auto* self = static_cast<Fetch*>(handle->userData);
        self->finished = true;
        self->status = int(handle->status);
        self->succeeded = handle->readyState == 4 && handle->status != 0;
        if (handle->data && handle->numBytes > 0)
            self->body.assign(handle->data, handle->data + handle->numBytes);
    }

    // Completes the request the way the desktop client does.
    void complete() {
        if (!succeeded) {
            request->failTransfer(0, status == 0 ? "network error or timeout (the browser "
                                                   "gives no detail)"
                                                 : "HTTP " + std::to_string(status));
            return;
        }
        if (body.size() > maxBodyBytes) {
            request->failTransfer(status,
                                  "body larger than " + std::to_string(maxBodyBytes) + " bytes");
            return;
        }
        request->appendBody(reinterpret_cast<const char*>(body.data()), body.size());
        if (status >= 400)
            request->fail(status, "HTTP " + std::to_string(status));
        else
            request->succeed(status);
    }

    ~Fetch() {
        if (handle) emscripten_fetch_close(handle);  // aborts one still running
    }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    for (auto& [raw, fetch] : fetches_) fetch->request->cancel();
    fetches_.clear();
}

std::shared_ptr<HttpRequest> HttpClient::get(std::string url, HttpRequestOptions options) {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    if (std::string refusal = refusalReason(request->url()); !refusal.empty()) {
        request->fail(0, std::move(refusal));
        return request;
    }
    auto fetch = std::make_unique<Fetch>();
    fetch->request = request;
    fetch->maxBodyBytes = options.maxBodyBytes;
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // The browser has no separate connect timeout: the whole transfer gets the total.
    attributes.timeoutMSecs = unsigned(std::max<long long>(1, options.totalTimeout.count()));
    attributes.userData = fetch.get();
    attributes.onsuccess = &Fetch::onDone;
    attributes.onerror = &Fetch::onDone;
    fetch->handle = emscripten_fetch(&attributes, request->url().c_str());
    if (!fetch->handle) {
        request->fail(0, "HTTP set-up failed: the browser refused the fetch");
        return request;
    }
    fetches_.emplace(request.get(), std::move(fetch));
    return request;
}

void HttpClient::poll() {
    dropCancelledFetches();
    for (auto it = fetches_.begin(); it != fetches_.end();) {
        if (!it->second->finished) {
            ++it;
            continue;
        }
        it->second->complete();
        it = fetches_.erase(it);
    }
}

std::size_t HttpClient::pendingCount() const {
    return std::size_t(std::count_if(fetches_.begin(), fetches_.end(), [](const auto& entry) {
        return !entry.second->request->done();
    }));
}

void HttpClient::dropCancelledFetches() {
    std::erase_if(fetches_, [](const auto& entry) { return entry.second->request->cancelled(); });
}

}  // namespace wl
