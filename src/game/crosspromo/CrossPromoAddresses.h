#pragma once

#include <string>
#include <string_view>

namespace wl {

// The web addresses a cross-promotion panel works with. Everything in a descriptor comes from
// outside, so an app id is percent-encoded before it becomes part of a store address, and only
// plain http and https icon addresses are fetched.
class CrossPromoAddresses {
public:
    // PREFIX (the store's app page up to the parameter naming the app) followed by ID with every
    // byte outside A-Z a-z 0-9 - . _ ~ percent-encoded.
    static std::string storePage(std::string_view prefix, std::string_view id);
    static std::string percentEncode(std::string_view text);
    // An http:// or https:// address (scheme in any case) without spaces or control characters.
    static bool isWebAddress(std::string_view url);
};

}  // namespace wl
