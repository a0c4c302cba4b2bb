/*
 * Builds store addresses from app ids and decides which icon addresses count as web addresses.
 * Both jobs look at single bytes and keep no state.
 */
#include "game/crosspromo/CrossPromoAddresses.h"

#include <algorithm>
#include <cctype>

namespace wl {

namespace {

bool isUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char got) {
               // Only the text is lowered, so the prefix must be passed in lower case.
               return std::tolower(static_cast<unsigned char>(got)) == lower;
           });
}

}  // namespace

std::string CrossPromoAddresses::percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            // High four bits first: a space, byte 0x20, becomes %20.
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        }
    }
    return encoded;
}

std::string CrossPromoAddresses::storePage(std::string_view prefix, std::string_view id) {
    return std::string(prefix) + percentEncode(id);
}

bool CrossPromoAddresses::isWebAddress(std::string_view url) {
    const bool webScheme =
        startsWithIgnoringCase(url, "http://") || startsWithIgnoringCase(url, "https://");
    const bool plain = std::none_of(url.begin(), url.end(), [](char ch) {
        // Where char is signed, a byte from 0x80 up would be negative and pass for a control
        // character without this cast.
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7F;
    });
    return webScheme && plain;
}

}  // namespace wl
