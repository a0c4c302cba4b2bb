/*
 * Carries a request from pending to done: appendBody() gathers the bytes, then succeed(), fail()
 * or failTransfer() settles the outcome.
 */
#include "platform/http/HttpRequest.h"

#include <utility>

namespace wl {

HttpRequest::HttpRequest(std::string url) : url_(std::move(url)) {}

std::string HttpRequest::text() const {
    return std::string(body_.begin(), body_.end());
}

void HttpRequest::cancel() {
    if (done_) return;
    cancelled_ = true;
    failTransfer(status_, "cancelled");
}

void HttpRequest::appendBody(const char* data, std::size_t size) {
    body_.insert(body_.end(), data, data + size);
}

void HttpRequest::succeed(int status) {
    status_ = status;
    done_ = true;
}

void HttpRequest::fail(int status, std::string error) {
    status_ = status;
    error_ = std::move(error);
    done_ = true;
}

void HttpRequest::failTransfer(int status, std::string error) {
    body_.clear();
    // clear() alone keeps the capacity, which a failed request would hold for as long as the game
    // keeps it.
    body_.shrink_to_fit();
    fail(status, std::move(error));
}

}  // namespace wl
