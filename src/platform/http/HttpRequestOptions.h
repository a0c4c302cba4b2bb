#pragma once

#include <chrono>
#include <cstddef>

namespace wl {

// Limits for one GET. The defaults suit the small descriptors and images the game downloads; the
// caller overrides them from the release settings.
struct HttpRequestOptions {
    // Time allowed to reach the server (name lookup, TCP and TLS handshakes).
    std::chrono::milliseconds connectTimeout{10'000};
    // Time allowed for the whole transfer, redirects included.
    std::chrono::milliseconds totalTimeout{30'000};
    // Largest body accepted; a bigger one fails the request instead of filling memory.
    std::size_t maxBodyBytes = 1024 * 1024;
};

}  // namespace wl
