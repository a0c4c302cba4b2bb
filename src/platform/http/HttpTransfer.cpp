#include "platform/http/HttpTransfer.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/http/HttpRequest.h"

namespace wl {

namespace {

constexpr const char* kAllowedSchemes = "http,https";
constexpr const char* kUserAgent = "Wakeline/0.1";

// libcurl reads 0 as "wait forever"; a zero or negative setting must not lift the limit.
long timeoutMs(std::chrono::milliseconds timeout) {
    return static_cast<long>(std::max<std::chrono::milliseconds::rep>(timeout.count(), 1));
}

}  // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<HttpRequest> request, const HttpRequestOptions& options)
    : request_(std::move(request)),
      easy_(curl_easy_init(), &curl_easy_cleanup),
      maxBodyBytes_(options.maxBodyBytes) {
    // curl_easy_init only fails when it cannot allocate.
    if (!easy_) throw std::bad_alloc();
    applyOptions(options);
}

template <typename Value>
void HttpTransfer::setOption(CURLoption option, Value value) {
    // Every option here is part of the game's safety rules, so one the library refuses (say an
    // old libcurl without the scheme lists) stops the request rather than loosening them.
    const CURLcode result = curl_easy_setopt(easy_.get(), option, value);
    if (result != CURLE_OK) {
        throw std::runtime_error(std::string("HTTP set-up failed: ") + curl_easy_strerror(result));
    }
}

void HttpTransfer::applyOptions(const HttpRequestOptions& options) {
    setOption(CURLOPT_URL, request_->url().c_str());
    setOption(CURLOPT_ERRORBUFFER, curlMessage_.data());
    // The game's main thread runs the transfers; libcurl must never raise signals on it.
    setOption(CURLOPT_NOSIGNAL, 1L);
    // A transfer dropped while its host name is still being looked up (a scene switch, the
    // game quitting) would otherwise wait for the lookup thread, freezing the frame for as long
    // as the resolver takes (seconds when a DNS answer is lost); the lookup is left to finish
    // on its own instead.
    setOption(CURLOPT_QUICK_EXIT, 1L);
    setOption(CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
    setOption(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes);
    setOption(CURLOPT_FOLLOWLOCATION, 1L);
    setOption(CURLOPT_MAXREDIRS, kMaxRedirects);
    setOption(CURLOPT_CONNECTTIMEOUT_MS, timeoutMs(options.connectTimeout));
    setOption(CURLOPT_TIMEOUT_MS, timeoutMs(options.totalTimeout));
    // A declared length over the cap fails before any of the body arrives; acceptBody catches
    // bodies that do not declare one (and is the only check for a cap of 0, which libcurl would
    // read as "no limit").
    setOption(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
    setOption(CURLOPT_SSL_VERIFYPEER, 1L);
    setOption(CURLOPT_SSL_VERIFYHOST, 2L);
    setOption(CURLOPT_USERAGENT, kUserAgent);
    setOption(CURLOPT_WRITEFUNCTION, &HttpTransfer::receiveBody);
    setOption(CURLOPT_WRITEDATA, static_cast<void*>(this));
}

std::size_t HttpTransfer::receiveBody(char* data, std::size_t size, std::size_t count, void* self) {
    return static_cast<HttpTransfer*>(self)->acceptBody(data, size * count);
}

std::size_t HttpTransfer::acceptBody(const char* data, std::size_t bytes) {
    if (bytes > maxBodyBytes_ - request_->body().size()) {
        bodyTooLarge_ = true;
        return 0;  // any count other than `bytes` makes libcurl abort the transfer
    }
    request_->appendBody(data, bytes);
    return bytes;
}

void HttpTransfer::finish(CURLcode result) {
    const int status = responseStatus();
    // A server error decides the outcome even when its error page was cut short.
    if (status >= 400) {
        std::string error = "HTTP " + std::to_string(status);
        if (result == CURLE_OK) {
            request_->fail(status, std::move(error));
        } else {
            request_->failTransfer(status, std::move(error));
        }
    } else if (result != CURLE_OK) {
        request_->failTransfer(status, describeFailure(result));
    } else {
        request_->succeed(status);
    }
}

int HttpTransfer::responseStatus() const {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

long HttpTransfer::redirectCount() const {
    long count = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_COUNT, &count);
    return count;
}

std::string HttpTransfer::describeFailure(CURLcode result) const {
    if (bodyTooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
        return "body larger than " + std::to_string(maxBodyBytes_) + " bytes";
    }
    if (result == CURLE_TOO_MANY_REDIRECTS) return "too many redirects";
    if (result == CURLE_UNSUPPORTED_PROTOCOL) {
        return redirectCount() > 0 ? "redirect to an unsupported URL scheme"
                                   : "unsupported URL scheme";
    }
    // libcurl's own message says the most (host, port, what failed) without holding any header.
    if (curlMessage_[0] != '\0') return curlMessage_.data();
    return curl_easy_strerror(result);
}

}  // namespace wl
