/*
 * Keeps integer settings read from a JSON object, which comes from a file or an HTTP answer; both
 * end in loadText(), which replaces the whole set. fetch() only starts a request, and the values
 * change when a later poll() finds it done, so poll() has to be called repeatedly. A file that
 * exists but cannot be read, or a text that is not a JSON object, clears the values, while a
 * failed request leaves them alone.
 */
#include "platform/remote/RemoteSettings.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"

namespace wl {

namespace {

// Unsigned numbers are compared as unsigned, because 18446744073709551615 read as a long long
// would become -1 and pass. 2147483647 is accepted; 2147483648 and 1.0 are not.
bool isInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<unsigned long long>() <=
               static_cast<unsigned long long>(std::numeric_limits<int>::max());
    if (!value.is_number_integer()) return false;
    const long long number = value.get<long long>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace

RemoteSettings::~RemoteSettings() {
    if (pending_) pending_->cancel();
}

int RemoteSettings::getInt(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void RemoteSettings::loadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        log_.info("remote settings: no " + file.string() + "; every value reads 0");
        return;
    }
    const WholeFile::Contents contents = WholeFile::read(file, kMaxBytes);
    if (!contents.ok()) {
        values_.clear();
        log_.error("remote settings: " + file.string() + " " + contents.error +
                   "; every value reads 0");
        return;
    }
    loadText(contents.bytes, file.string());
}

void RemoteSettings::loadText(std::string_view text, std::string_view source) {
    values_.clear();
    // The false turns exceptions off, so broken JSON gives a discarded value to test for instead
    // of a throw.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        log_.error("remote settings: " + std::string(source) +
                   " is not a JSON object; every value reads 0");
        return;
    }
    std::string refused;
    for (const auto& [key, value] : document.items()) {
        // A refused key is not stored, so getInt() finds nothing and gives 0, and the other keys
        // of the document still count.
        if (isInt32(value))
            values_[key] = value.get<int>();
        else
            refused += (refused.empty() ? "" : ", ") + key;
    }
    if (!refused.empty())
        log_.error("remote settings: " + std::string(source) +
                   ": not a 32-bit integer, read as 0: " + refused);
}

void RemoteSettings::fetch(HttpClient& http, const std::string& url) {
    // Only the newest request is kept, so the answer to an earlier one is never taken over.
    if (pending_) pending_->cancel();
    HttpRequestOptions options;
    options.maxBodyBytes = kMaxBytes;
    pending_ = http.get(url, options);
}

void RemoteSettings::poll() {
    if (!pending_ || !pending_->done()) return;
    // pending_ is emptied before the answer is used, so each answer is handled once, and the local
    // pointer keeps the request alive until the end of the method.
    const std::shared_ptr<HttpRequest> request = std::move(pending_);
    pending_.reset();
    if (!request->ok()) {
        log_.error("remote settings: " + request->url() + ": " + request->error() +
                   "; the values stay as they were");
        return;
    }
    loadText(request->text(), request->url());
}

}  // namespace wl
